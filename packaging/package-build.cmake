# A build of the Debian packages (`-DPLOVE_PACKAGE=ON`, as debian/rules
# configures it). Debian wants its packaged programs built with its
# hardening flags, which dpkg-buildpackage hands to the build in CFLAGS,
# CXXFLAGS and LDFLAGS, and linked against the system's shared libraries,
# never with copies of them inside: this build installs under /usr and
# leaves out the static link of the interpreter. Every other build is
# unchanged by it.
option(PLOVE_PACKAGE "Build the Debian packages: Debian's flags, shared libraries, /usr" OFF)
if(NOT PLOVE_PACKAGE)
  return()
endif()

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install path prefix" FORCE)
endif()

# Two protections that later versions of dpkg-buildflags give and that
# hardening-check looks for: stack clash protection, and control-flow
# protection (x86 only), each where the compiler takes it.
include(CheckCXXCompilerFlag)
separate_arguments(PLOVE_GIVEN_CXXFLAGS UNIX_COMMAND "$ENV{CXXFLAGS}")
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "PLOVE_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known} AND NOT flag IN_LIST PLOVE_GIVEN_CXXFLAGS)
    add_compile_options(${flag})
  endif()
endforeach()
