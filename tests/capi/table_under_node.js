// `Mars --table --set NAME=VALUE...` through the model's C interface compiled
// to WebAssembly: the table on standard output, or the failure's message on
// standard error with status 1, as the program writes them, so that the two
// can be compared.
//
//   node --no-experimental-fetch table_under_node.js MODULE.js [NAME=VALUE]...
'use strict';
const path = require('node:path');

async function main() {
  const [modulePath, ...sets] = process.argv.slice(2);
  const factory = require(path.resolve(modulePath));
  const wasm = await factory();
  const c = {
    create: wasm.cwrap('mars_model_create', 'number', []),
    destroy: wasm.cwrap('mars_model_destroy', null, ['number']),
    error: wasm.cwrap('mars_model_error', 'string', ['number']),
    setParam: wasm.cwrap('mars_model_set_param', 'number', ['number', 'string', 'string']),
    derive: wasm.cwrap('mars_model_derive_mars_rate', 'number', ['number']),
    table: wasm.cwrap('mars_model_table', 'string', ['number']),
  };
  const model = c.create();
  try {
    for (const set of sets) {
      const equals = set.indexOf('=');
      if (c.setParam(model, set.slice(0, equals), set.slice(equals + 1)) !== 0) {
        process.stderr.write(c.error(model) + '\n');
        return 1;
      }
    }
    if (c.derive(model) !== 0) {
      process.stderr.write(c.error(model) + '\n');
      return 1;
    }
    process.stdout.write(c.table(model));
    return 0;
  } finally {
    c.destroy(model);
  }
}

main().then((status) => { process.exitCode = status; });
