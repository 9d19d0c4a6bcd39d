# TOYPHONE_FUZZ=ON (clang only) builds the libFuzzer targets of tests/fuzz/ (the target
# "fuzzers"), with every library instrumented for coverage and checked by AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer. Build only that target in a folder of its own.
option(TOYPHONE_FUZZ "Build the libFuzzer targets (clang)" OFF)
if(TOYPHONE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOYPHONE_FUZZ needs clang: configure with CXX=clang++")
  endif()
  set(TOYPHONE_FUZZ_SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(-fsanitize=fuzzer-no-link ${TOYPHONE_FUZZ_SANITIZERS})
  add_link_options(${TOYPHONE_FUZZ_SANITIZERS})
endif()
