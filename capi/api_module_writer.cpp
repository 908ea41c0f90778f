// Writes the web page's typed calls of the C interface, a TypeScript module,
// to standard output, from the interface's lists (capi/*.def): each
// constant with its value, each module's exported functions with their
// types, and one wrapper per function that takes and gives the page's own
// values (see kPrelude). A type it does not know ends it with status 1 and
// the function's name on standard error, so that the build stops.
//
//   mars_api_module >web/src/generated/mars_api.ts
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "capi/mars_catalog.h"
#include "capi/mars_chart.h"
#include "capi/mars_lesson.h"
#include "capi/mars_model.h"
#include "capi/mars_sky.h"
#include "capi/mars_text.h"
#include "capi/mars_window.h"

namespace {

struct Function {
  std::string result, name, parameters;
};

struct List {
  const char* name;  // "Model": MarsModelExports, MarsModelApi, bindMarsModelApi
  std::vector<Function> functions;
};

struct Parameter {
  std::string type, name;
};

[[noreturn]] void Fail(const std::string& function, const std::string& what) {
  std::fprintf(stderr, "mars_api_module: %s: %s\n", function.c_str(), what.c_str());
  std::exit(1);
}

std::string Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// "const char *" and "const char*" alike.
std::string Normal(std::string type) {
  std::string out;
  for (const char c : type) {
    if (c == '*') {
      while (!out.empty() && out.back() == ' ') out.pop_back();
    }
    out += c;
  }
  return Trim(out);
}

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// "(MarsModel* model, int32_t position)" as its parameters.
std::vector<Parameter> Parameters(const Function& f) {
  std::string_view text = f.parameters;
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') Fail(f.name, "no parameter list");
  text = text.substr(1, text.size() - 2);
  std::vector<Parameter> out;
  if (Trim(text) == "void" || Trim(text).empty()) return out;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string one = Trim(text.substr(0, comma));
    std::size_t name = one.size();
    while (name > 0 && IsIdentifierChar(one[name - 1])) --name;
    if (name == 0 || name == one.size()) Fail(f.name, "a parameter without a type or a name: " + one);
    out.push_back({Normal(one.substr(0, name)), one.substr(name)});
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}

bool IsNumber(const std::string& type) {
  for (const char* t : {"double", "int", "int32_t", "size_t", "char"}) {
    if (type == t) return true;
  }
  return false;
}

// "MarsModel" of "MarsModel*" and "const MarsModel*", else "".
std::string HandleOf(const std::string& type) {
  std::string t = type;
  if (t.rfind("const ", 0) == 0) t = t.substr(6);
  if (t.size() < 6 || t.rfind("Mars", 0) != 0 || t.back() != '*') return "";
  t.pop_back();
  for (const char c : t) {
    if (!IsIdentifierChar(c)) return "";
  }
  return t;
}

// One parameter as the page passes it: a number, a handle, or a text (with
// its length in bytes when the next parameter is a size_t `<name>_length`
// or `length`).
struct Argument {
  enum Kind { kNumber, kHandle, kText, kTextWithLength, kDoubles } kind;
  std::string name, handle;
};

std::vector<Argument> Arguments(const Function& f) {
  const std::vector<Parameter> parameters = Parameters(f);
  std::vector<Argument> out;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const Parameter& p = parameters[i];
    // An unsigned 32-bit argument is a number too: the module takes any
    // number's low 32 bits, so 4294967295 arrives whole (as a result it
    // would read back negative, which is why it is an argument only).
    if (IsNumber(p.type) || p.type == "uint32_t") {
      out.push_back({Argument::kNumber, p.name, ""});
    } else if (!HandleOf(p.type).empty()) {
      out.push_back({Argument::kHandle, p.name, HandleOf(p.type)});
    } else if (p.type == "const char*") {
      const bool with_length = i + 1 < parameters.size() && parameters[i + 1].type == "size_t" &&
                               (parameters[i + 1].name == p.name + "_length" || parameters[i + 1].name == "length");
      out.push_back({with_length ? Argument::kTextWithLength : Argument::kText, p.name, ""});
      if (with_length) ++i;
    } else if (p.type == "const double*" && i + 1 < parameters.size() &&
               (parameters[i + 1].type == "int32_t" || parameters[i + 1].type == "size_t") &&
               parameters[i + 1].name == "count") {
      // An array the page gives: its doubles on the heap, and their count.
      for (const Argument& a : out) {
        if (a.kind == Argument::kDoubles) Fail(f.name, "one array of doubles a call at most");
      }
      out.push_back({Argument::kDoubles, p.name, ""});
      ++i;
    } else {
      Fail(f.name, "no page type for the parameter type " + p.type);
    }
  }
  return out;
}

std::string ResultType(const Function& f) {
  const std::string r = Normal(f.result);
  if (r == "void") return "void";
  if (IsNumber(r)) return "number";
  if (r == "const char*") return "string | null";
  if (r == "const double*") return "DoublePointer | null";
  if (!HandleOf(r).empty()) return "Handle<\"" + HandleOf(r) + "\"> | null";
  Fail(f.name, "no page type for the result type " + r);
}

std::string ParameterList(const std::vector<Argument>& arguments) {
  std::string out;
  for (const Argument& a : arguments) {
    if (!out.empty()) out += ", ";
    out += a.name + ": ";
    out += a.kind == Argument::kNumber   ? "number"
           : a.kind == Argument::kHandle ? "Handle<\"" + a.handle + "\"> | null"
           : a.kind == Argument::kDoubles ? "readonly number[]"
                                          : "string";
  }
  return out;
}

// The C call's arguments, texts at `at` (pointer, length, pointer, ...).
std::string CallArguments(const std::vector<Argument>& arguments) {
  std::string out;
  int text = 0;
  for (const Argument& a : arguments) {
    if (!out.empty()) out += ", ";
    switch (a.kind) {
      case Argument::kNumber: out += a.name; break;
      case Argument::kHandle: out += a.name + " ?? 0"; break;
      case Argument::kText: out += "at[" + std::to_string(2 * text++) + "]"; break;
      case Argument::kTextWithLength:
        out += "at[" + std::to_string(2 * text) + "], at[" + std::to_string(2 * text + 1) + "]";
        ++text;
        break;
      case Argument::kDoubles: out += "array, " + a.name + ".length"; break;
    }
  }
  return out;
}

const Function* Find(const List& list, const std::string& name) {
  for (const Function& f : list.functions) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

void WriteList(const List& list) {
  std::printf("\n// capi/mars_%c%s.h's functions as the module exports them.\n", list.name[0] - 'A' + 'a',
              list.name + 1);
  std::printf("export interface Mars%sExports {\n", list.name);
  for (const Function& f : list.functions) {
    std::string parameters;
    for (const Parameter& p : Parameters(f)) parameters += (parameters.empty() ? "" : ", ") + p.name + ": number";
    std::printf("  _%s(%s): %s;\n", f.name.c_str(), parameters.c_str(), Normal(f.result) == "void" ? "void" : "number");
  }
  std::printf("}\n\n// The same, each taking and giving the page's values.\n");
  std::printf("export interface Mars%sApi {\n", list.name);
  for (const Function& f : list.functions) {
    std::printf("  %s(%s): %s;\n", f.name.c_str(), ParameterList(Arguments(f)).c_str(), ResultType(f).c_str());
  }
  std::printf("}\n\nexport function bindMars%sApi(m: MarsRuntime & Mars%sExports): Mars%sApi {\n  return {\n",
              list.name, list.name, list.name);
  for (const Function& f : list.functions) {
    const std::vector<Argument> arguments = Arguments(f);
    const std::string call = "m._" + f.name + "(" + CallArguments(arguments) + ")";
    const std::string r = Normal(f.result);
    std::string value;
    if (r == "void" || IsNumber(r)) {
      value = call;
    } else if (r == "const char*") {
      // A text with a "_length" companion of the same parameters is read
      // whole, NUL characters included.
      const Function* length = Find(list, f.name + "_length");
      value = length != nullptr && length->parameters == f.parameters
                  ? "readTextOfLength(m, " + call + ", m._" + length->name + "(" + CallArguments(arguments) + "))"
                  : "readText(m, " + call + ")";
    } else if (r == "const double*") {
      value = "pointerOrNull<DoublePointer>(" + call + ")";
    } else {
      value = "pointerOrNull<Handle<\"" + HandleOf(r) + "\">>(" + call + ")";
    }
    bool texts = false;
    for (const Argument& a : arguments) texts = texts || a.kind == Argument::kText || a.kind == Argument::kTextWithLength;
    if (texts) {
      std::string list_of_texts;
      for (const Argument& a : arguments) {
        if (a.kind == Argument::kText || a.kind == Argument::kTextWithLength) {
          list_of_texts += (list_of_texts.empty() ? "" : ", ") + a.name;
        }
      }
      value = "onHeap(m, [" + list_of_texts + "], (at) => " + value + ")";
    }
    for (const Argument& a : arguments) {
      if (a.kind == Argument::kDoubles) value = "doublesOnHeap(m, " + a.name + ", (array) => " + value + ")";
    }
    std::printf("    %s: (%s): %s => %s,\n", f.name.c_str(), ParameterList(arguments).c_str(), ResultType(f).c_str(),
                value.c_str());
  }
  std::printf("  };\n}\n");
}

constexpr const char* kPrelude = R"(// The C interface's constants and calls for the page, written by the build
// (capi/api_module_writer.cpp) from the interface's lists, capi/*.def: do
// not edit. Numbers are numbers, handles typed pointers (null for NULL),
// texts go to the module on its heap with their length in bytes (never on
// its small stack, whatever their size), texts come back as strings (null
// for NULL), arrays the page gives go on the heap with their count, and
// arrays come back as a pointer read with doubles() and the
// count the interface gives.

// A pointer to one of the interface's objects (MarsModel, ...).
export type Handle<T extends string> = number & { readonly handleOf: T };
// A pointer to doubles the interface keeps (read with doubles()).
export type DoublePointer = number & { readonly doublesAt: true };

// What every model module has besides its functions.
export interface MarsRuntime {
  readonly HEAPU8: Uint8Array;
  readonly HEAPF64: Float64Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  lengthBytesUTF8(text: string): number;
  stringToUTF8(text: string, pointer: number, size: number): void;
  UTF8ToString(pointer: number): string;
}

function pointerOrNull<T extends number>(value: number): T | null {
  return value === 0 ? null : (value as T);
}

function readText(m: MarsRuntime, at: number): string | null {
  return at === 0 ? null : m.UTF8ToString(at);
}

const decoder = new TextDecoder();
function readTextOfLength(m: MarsRuntime, at: number, length: number): string | null {
  return at === 0 ? null : decoder.decode(m.HEAPU8.subarray(at, at + length));
}

// Puts the texts on the module's heap for `use`, which gets each one's
// pointer and length in bytes (NUL-terminated too), and gives them back.
function onHeap<T>(m: MarsRuntime, texts: string[], use: (at: number[]) => T): T {
  const at: number[] = [];
  try {
    for (const t of texts) {
      const length = m.lengthBytesUTF8(t);
      const p = m._malloc(length + 1);
      if (p === 0) throw new Error("Out of memory");
      at.push(p, length);
      m.stringToUTF8(t, p, length + 1);
    }
    return use(at);
  } finally {
    for (let i = 0; i < at.length; i += 2) m._free(at[i]);
  }
}

// Puts the doubles on the module's heap for `use`, which gets their
// pointer, and gives them back.
function doublesOnHeap<T>(m: MarsRuntime, values: readonly number[], use: (at: number) => T): T {
  const p = m._malloc(8 * Math.max(1, values.length));
  if (p === 0) throw new Error("Out of memory");
  try {
    m.HEAPF64.set(values, p / 8);
    return use(p);
  } finally {
    m._free(p);
  }
}

// `count` doubles at `at`, copied (the module's memory may move): the one
// way an array of the interface is read. None when `count` is 0.
export function doubles(m: MarsRuntime, at: DoublePointer | null, count: number): Float64Array {
  if (count <= 0) return new Float64Array(0);
  if (at === null) throw new Error("No answer to read");
  return m.HEAPF64.slice(at / 8, at / 8 + count);
}
)";

}  // namespace

int main() {
  std::printf("%s\n", kPrelude);
#define MARS_CONSTANT(name) std::printf("export const %s = %lld;\n", #name, static_cast<long long>(name));
#define MARS_FUNCTION(result, name, parameters)
#include "capi/mars_model.def"
#include "capi/mars_window.def"
#include "capi/mars_chart.def"
#include "capi/mars_lesson.def"
#include "capi/mars_sky.def"
#include "capi/mars_catalog.def"
#include "capi/mars_text.def"
#undef MARS_FUNCTION
#undef MARS_CONSTANT
#define MARS_CONSTANT(name)
#define MARS_FUNCTION(result, name, parameters) list.functions.push_back({#result, #name, #parameters});
  {
    List list{"Model", {}};
#include "capi/mars_model.def"
    WriteList(list);
  }
  {
    List list{"Window", {}};
#include "capi/mars_window.def"
    WriteList(list);
  }
  {
    List list{"Chart", {}};
#include "capi/mars_chart.def"
    WriteList(list);
  }
  {
    List list{"Lesson", {}};
#include "capi/mars_lesson.def"
    WriteList(list);
  }
  {
    List list{"Sky", {}};
#include "capi/mars_sky.def"
    WriteList(list);
  }
  {
    List list{"Catalog", {}};
#include "capi/mars_catalog.def"
    WriteList(list);
  }
  {
    List list{"Text", {}};
#include "capi/mars_text.def"
    WriteList(list);
  }
#undef MARS_FUNCTION
#undef MARS_CONSTANT
  std::printf(
      "\n// The modules: the model with the window's rules, the chart's axes and\n"
      "// the catalog of the core's texts, and the same with the real sky and lessons.\n"
      "export interface MarsModelModule extends MarsRuntime, MarsModelExports, MarsWindowExports, MarsChartExports,\n"
      "  MarsCatalogExports {}\n"
      "export interface MarsSkyModule extends MarsModelModule, MarsSkyExports, MarsLessonExports {}\n"
      "// The catalog alone, for the plain module, whose texts come through the\n"
      "// page (capi/mars_text.h).\n"
      "export interface MarsCatalogModule extends MarsRuntime, MarsCatalogExports {}\n");
  return 0;
}
