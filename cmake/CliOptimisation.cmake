# SPDX-License-Identifier: GPL-3.0-or-later
# How the optimised build compiles the engine for tallix-cli.
#
# A run of tallix-cli is a loop over the engine's many small functions (a
# flag read, a stage tried, a value set), spread over the engine's files, so
# the CLI is linked with link-time optimisation, which inlines across them: a
# key costs about a fifth less. The engine's objects carry both the
# link-time form and ordinary code ("fat"), so the window, the tests and the
# benchmarks link the ordinary code as before, and only tallix-cli pays for
# the whole-program link. GCC only: the sanitizer and fuzzing builds (clang)
# check our code, not how it is linked.
#
# GCC copies a record of a few hundred bytes with `rep movsq`, which is slow
# to start on some processors (AMD EPYC here), and an undo step copies three
# of them at every key; glibc's memcpy, chosen for the processor at run time,
# made a run of keys about 15 % faster there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT TALLIX_SANITIZE AND NOT TALLIX_BUILD_FUZZERS)
  set(TALLIX_CLI_LTO "$<CONFIG:Release>")
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    set(TALLIX_LIBRARY_COPIES -mstringop-strategy=libcall)
  endif()
else()
  set(TALLIX_CLI_LTO 0)
endif()

# What every engine layer's library is compiled with.
function(tallix_cli_optimisation target)
  target_compile_options(${target} PRIVATE "$<${TALLIX_CLI_LTO}:-flto=auto;-ffat-lto-objects>" ${TALLIX_LIBRARY_COPIES})
endfunction()
