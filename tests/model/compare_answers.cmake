# Runs the program (with the cross emulator in front of it, when there is
# one; the words of the command separated by '|', as cmake would take an
# emulator's options such as qemu's -L for its own) and compares what it
# writes with the golden answers:
#
#   cmake -DANSWERS=GOLDEN -DOUTPUT=FILE "-DRUN=[EMULATOR|...]PROGRAM" -P compare_answers.cmake
#
# Line ends are ignored, as the Windows build writes CR LF.
if(NOT RUN OR NOT ANSWERS OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DANSWERS=GOLDEN -DOUTPUT=FILE \"-DRUN=[EMULATOR|...]PROGRAM\" -P compare_answers.cmake")
endif()
string(REPLACE "|" ";" command "${RUN}")
execute_process(COMMAND ${command} OUTPUT_FILE "${OUTPUT}" INPUT_FILE /dev/null RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${command} failed: ${status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files --ignore-eol "${ANSWERS}" "${OUTPUT}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  # The words first and short (cmake wraps a long message's words, not its
  # paths): a test looks for them.
  message(FATAL_ERROR "answers differ from the golden answers:\n${OUTPUT}\n${ANSWERS}")
endif()
