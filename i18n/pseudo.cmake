# The pseudo-language en_XA, made from a catalog's source texts:
#
#   cmake -DINPUT=mars_de.ts -DOUTPUT=mars_en_XA.ts -P pseudo.cmake
#
# Every letter of a text is replaced by an accented one (a -> á, t -> ţ, ...)
# and the text is made a third longer with "~" at its end; the markers (%1,
# %L1, %n), the HTML tags and the XML entities stay as they are. A window
# in this language shows at a glance a text that bypasses the catalogs
# (it is plain English) and a text that has no room to grow. Counted texts
# get their two English forms, both the same. Obsolete and vanished entries
# are left out.
cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" ts)
# Semicolons and brackets would split or join CMake's lists: they stand in
# as control characters while the texts are worked on.
string(ASCII 1 semi)
string(ASCII 2 open)
string(ASCII 3 close)
string(REPLACE ";" "${semi}" ts "${ts}")
string(REPLACE "[" "${open}" ts "${ts}")
string(REPLACE "]" "${close}" ts "${ts}")

set(plain_letters a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
set(accented_letters á ƀ ç ď é ƒ ğ ĥ í ĵ ķ ĺ ɱ ñ ó þ ǫ ŕ š ţ ú ṽ ŵ ẋ ý ž Á Ɓ Ç Ď É Ƒ Ğ Ĥ Í Ĵ Ķ Ĺ Ṁ Ñ Ó Þ Ǫ Ŕ Š Ţ Ú Ṽ Ŵ Ẋ Ý Ž)

function(pseudo_text text out)
  string(REGEX MATCHALL "&lt${semi}([^&]|&[^g]|&g[^t])*&gt${semi}|&[#a-zA-Z0-9]+${semi}|%L?[0-9]+|%n|[^&%]+|[&%]" tokens "${text}")
  set(result "")
  set(letters 0)
  foreach(token IN LISTS tokens)
    if(token MATCHES "^(&|%L?[0-9]|%n)")
      string(APPEND result "${token}")
      continue()
    endif()
    string(REGEX REPLACE "[^A-Za-z]" "" only_letters "${token}")
    string(LENGTH "${only_letters}" count)
    math(EXPR letters "${letters} + ${count}")
    foreach(plain accented IN ZIP_LISTS plain_letters accented_letters)
      string(REPLACE "${plain}" "${accented}" token "${token}")
    endforeach()
    string(APPEND result "${token}")
  endforeach()
  math(EXPR longer "(${letters} + 2) / 3")
  if(longer GREATER 0)
    string(REPEAT "~" ${longer} tail)
    string(APPEND result "${tail}")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "language=\"[^\"]*\"" "language=\"en\"" ts "${ts}")
set(out "")
set(rest "${ts}")
while(TRUE)
  string(FIND "${rest}" "<message" at)
  if(at EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(APPEND out "${before}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "</message>" end)
  math(EXPR end "${end} + 10")
  string(SUBSTRING "${rest}" 0 ${end} message)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  if(message MATCHES "type=\"(obsolete|vanished)\"")
    continue()
  endif()
  string(FIND "${message}" "<source>" source_at)
  string(FIND "${message}" "</source>" source_end)
  math(EXPR source_at "${source_at} + 8")
  math(EXPR source_length "${source_end} - ${source_at}")
  string(SUBSTRING "${message}" ${source_at} ${source_length} source)
  pseudo_text("${source}" translated)
  if(message MATCHES "numerus=\"yes\"")
    set(translation "<translation><numerusform>${translated}</numerusform><numerusform>${translated}</numerusform></translation>")
  else()
    set(translation "<translation>${translated}</translation>")
  endif()
  string(REGEX REPLACE "<translation[^>]*>.*</translation>|<translation[^>]*/>" "${translation}" message "${message}")
  string(APPEND out "${message}")
endwhile()
string(APPEND out "${rest}")

string(REPLACE "${semi}" ";" out "${out}")
string(REPLACE "${open}" "[" out "${out}")
string(REPLACE "${close}" "]" out "${out}")
file(WRITE "${OUTPUT}" "${out}")
