# SPDX-License-Identifier: GPL-3.0-or-later
# ICU, which only the locale's date and time text uses (platform/locale_text).
#
# A program whose target sets TALLIX_STATIC_RUNTIME links ICU's code and data
# from Debian's archives, with the C++ runtime, into itself: ICU's shared
# libraries need the shared C++ runtime, and binding the symbols of those four
# libraries through the dynamic linker is most of a short run's time (a C++
# program linked to them starts in about twice the time of bc). The data is
# 30 MB of the file, but only the pages a locale's formats read are ever
# loaded. Every other program links ICU's shared libraries: the window already
# loads them with the toolkit, and a second, private copy of ICU in the same
# process would not share the toolkit's.
#
# The sanitizer and fuzzing builds keep the shared libraries, the combination
# those tools' runtimes are made for; they check our code, not how it is linked.
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_library(TALLIX_ICU_I18N_ARCHIVE NAMES libicui18n.a)
find_library(TALLIX_ICU_UC_ARCHIVE NAMES libicuuc.a)
find_library(TALLIX_ICU_DATA_ARCHIVE NAMES libicudata.a)
if(TALLIX_ICU_I18N_ARCHIVE AND TALLIX_ICU_UC_ARCHIVE AND TALLIX_ICU_DATA_ARCHIVE
   AND NOT TALLIX_SANITIZE AND NOT TALLIX_BUILD_FUZZERS)
  set(TALLIX_STATIC_RUNTIME_AVAILABLE ON)
else()
  set(TALLIX_STATIC_RUNTIME_AVAILABLE OFF)
endif()

add_library(tallix_icu INTERFACE)
set(static_runtime "$<AND:$<BOOL:${TALLIX_STATIC_RUNTIME_AVAILABLE}>,$<BOOL:$<TARGET_PROPERTY:TALLIX_STATIC_RUNTIME>>>")
target_link_libraries(tallix_icu INTERFACE
  "$<${static_runtime}:${TALLIX_ICU_I18N_ARCHIVE}>"
  "$<${static_runtime}:${TALLIX_ICU_UC_ARCHIVE}>"
  "$<${static_runtime}:${TALLIX_ICU_DATA_ARCHIVE}>"
  "$<$<NOT:${static_runtime}>:ICU::i18n>"
  "$<$<NOT:${static_runtime}>:ICU::uc>"
  Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(tallix_icu INTERFACE ${ICU_INCLUDE_DIRS})
target_link_options(tallix_icu INTERFACE "$<${static_runtime}:-static-libstdc++;-static-libgcc>")
unset(static_runtime)
