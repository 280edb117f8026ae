# A build of the Debian packages (`-DPLOVE_PACKAGE=ON`, as tools/build-deb
# configures it). Debian wants its packaged programs built with its
# hardening flags and linked against the system's shared libraries, never
# with copies of them inside: this build takes its flags from
# dpkg-buildflags, installs under /usr and leaves out the static link of the
# interpreter. Every other build is unchanged by it.
option(PLOVE_PACKAGE "Build the Debian packages: Debian's flags, shared libraries, /usr" OFF)
if(NOT PLOVE_PACKAGE)
  return()
endif()

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install path prefix" FORCE)
endif()

# All of Debian's hardening (bindnow too, which its default leaves out),
# unless the packager's environment chooses otherwise.
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(PLOVE_DEB_OPTIONS "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
  set(PLOVE_DEB_OPTIONS hardening=+all)
endif()
find_program(PLOVE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(plove_debian_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${PLOVE_DEB_OPTIONS}"
            ${PLOVE_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
plove_debian_flags(CPPFLAGS PLOVE_DEB_CPPFLAGS)
plove_debian_flags(CXXFLAGS PLOVE_DEB_CXXFLAGS)
plove_debian_flags(LDFLAGS PLOVE_DEB_LDFLAGS)
add_compile_options(${PLOVE_DEB_CPPFLAGS} ${PLOVE_DEB_CXXFLAGS})
add_link_options(${PLOVE_DEB_LDFLAGS})
# Two protections that later versions of dpkg-buildflags give and that
# hardening-check looks for: stack clash protection, and control-flow
# protection (x86 only), each where the compiler takes it.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "PLOVE_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known} AND NOT flag IN_LIST PLOVE_DEB_CXXFLAGS)
    add_compile_options(${flag})
  endif()
endforeach()

# Stripped as Debian's packaging tools strip: the compilers' .comment
# section goes too.
set(CMAKE_STRIP ${CMAKE_CURRENT_LIST_DIR}/strip-for-debian CACHE FILEPATH
    "The strip program of the packages' build" FORCE)
