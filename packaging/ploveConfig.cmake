# find_package(plove): the library for programs as the target plove::plove.
include(${CMAKE_CURRENT_LIST_DIR}/ploveTargets.cmake)
