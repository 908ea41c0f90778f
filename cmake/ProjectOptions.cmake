# Interface targets that carry the project's compile settings; every target of
# the project links them PRIVATE.

add_library(mars_warnings INTERFACE)
target_compile_options(mars_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wdouble-promotion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  # GCC 12 reports false overlaps inside std::string concatenation at -O2+.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  $<$<BOOL:${MARS_WERROR}>:-Werror>)

# Floating-point settings for the double arithmetic of the views and the real
# sky (the model's numbers are integer arithmetic and need none), so that the
# same source draws the same pixels on every processor:
#  - no contraction of a*b+c into one fused operation (it would skip a
#    rounding, and GCC fuses by default where the processor can, as on ARM64),
#  - never -ffast-math (it flushes subnormals to zero for the whole process),
#  - no errno from the maths functions (the square root is then one
#    instruction).
add_library(mars_fp INTERFACE)
target_compile_options(mars_fp INTERFACE -ffp-contract=off -fno-fast-math -fno-math-errno)

add_library(mars_sanitizers INTERFACE)
if(MARS_SANITIZE)
  target_compile_options(mars_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(mars_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Coverage instrumentation for libFuzzer in every library the targets link.
if(MARS_FUZZ)
  target_compile_options(mars_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(mars_options INTERFACE)
target_link_libraries(mars_options INTERFACE mars_warnings mars_fp mars_sanitizers)
