# Runs the program given after "--" (with the cross emulator in front of it,
# when there is one) and compares what it writes with the golden answers:
#
#   cmake -DANSWERS=GOLDEN -DOUTPUT=FILE -P compare_answers.cmake -- [EMULATOR...] PROGRAM
#
# Line ends are ignored, as the Windows build writes CR LF.
set(command)
set(after_separator OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator ON)
  endif()
endforeach()
if(NOT command OR NOT ANSWERS OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DANSWERS=GOLDEN -DOUTPUT=FILE -P compare_answers.cmake -- [EMULATOR...] PROGRAM")
endif()
execute_process(COMMAND ${command} OUTPUT_FILE "${OUTPUT}" INPUT_FILE /dev/null RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${command} failed: ${status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files --ignore-eol "${ANSWERS}" "${OUTPUT}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "The answers in ${OUTPUT} differ from the golden answers in ${ANSWERS}")
endif()
