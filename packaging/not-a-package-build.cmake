# Read by cpack in a build that is not the packages' build: such a build
# links the interpreter statically and without Debian's flags, which a
# Debian package must not.
if(CPACK_GENERATOR STREQUAL "DEB")
  message(FATAL_ERROR "This build does not make the Debian packages: "
    "tools/build-deb does (a build configured with -DPLOVE_PACKAGE=ON).")
endif()
