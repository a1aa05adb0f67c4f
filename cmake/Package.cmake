# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a release build (scripts/package).
# The package's dependencies are read off the installed programs by
# dpkg-shlibdeps, so they follow whatever the build links.
set(CPACK_PACKAGE_NAME tallix)
set(CPACK_PACKAGE_VENDOR "The Tallix developers")
set(CPACK_PACKAGE_CONTACT "${TALLIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keypad calculator with RPN, units, dates, finance and statistics")
set(CPACK_PACKAGE_DESCRIPTION "Tallix is a keypad calculator for engineers, finance people and programmers:
RPN and two infix input methods, four display formats, integers with word
types, scientific functions, units carried through arithmetic, dates, time
value of money, amortization, cash flows, statistics, 100 registers, undo,
a macro and a tape. tallix-cli runs the same engine from scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tallix)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps reads the symbols a program imports, not the loader version
# that packed relative relocations need (GLIBC_ABI_DT_RELR, from glibc 2.36):
# without this a libc6 older than tallix-cli starts on would be allowed.
if(TALLIX_PACKED_RELOCATIONS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36)")
endif()
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
