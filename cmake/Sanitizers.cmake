# TOYPHONE_SANITIZE=ON builds everything with AddressSanitizer (which brings LeakSanitizer) and
# UndefinedBehaviorSanitizer; any report ends the program, so a test that trips one fails.
# Run it with the environment tests/sanitizers/env.sh sets (the leak suppressions).
option(TOYPHONE_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TOYPHONE_SANITIZE)
  set(TOYPHONE_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_options(${TOYPHONE_SANITIZE_FLAGS})
  add_link_options(${TOYPHONE_SANITIZE_FLAGS})
  # g++ warns of "maybe uninitialized" variants and strings all over under ASan: false alarms of
  # the instrumented code, which the ordinary build does not raise.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
