# The installed package: the libraries, the public headers under include/tavrin, the CMake
# package Tavrin (its targets exported as Tavrin::...) and the pkg-config file tavrin-platform.pc.
# Both descriptions find the installation relative to themselves, wherever it is installed.
include(CMakePackageConfigHelpers)

set(TAVRIN_PLATFORM_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tavrin)
set(TAVRIN_PLATFORM_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/package)

install(TARGETS platform platform_entry platform_program EXPORT TavrinTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/ DESTINATION ${TAVRIN_PLATFORM_INSTALL_INCLUDEDIR})
install(EXPORT TavrinTargets NAMESPACE Tavrin:: DESTINATION ${TAVRIN_PLATFORM_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/TavrinConfig.cmake.in
  ${TAVRIN_PLATFORM_BINARY_DIR}/TavrinConfig.cmake INSTALL_DESTINATION ${TAVRIN_PLATFORM_CMAKE_DIR})
write_basic_package_version_file(${TAVRIN_PLATFORM_BINARY_DIR}/TavrinConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${TAVRIN_PLATFORM_BINARY_DIR}/TavrinConfig.cmake ${TAVRIN_PLATFORM_BINARY_DIR}/TavrinConfigVersion.cmake
  ${CMAKE_CURRENT_SOURCE_DIR}/cmake/TavrinPlatformDependencies.cmake DESTINATION ${TAVRIN_PLATFORM_CMAKE_DIR})

file(RELATIVE_PATH TAVRIN_PC_PREFIX_FROM_PC_DIR ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TAVRIN_PC_WIN64 -D_WIN64)
endif()
list(JOIN TAVRIN_PLATFORM_PC_REQUIRES " " TAVRIN_PC_REQUIRES)
list(JOIN TAVRIN_PLATFORM_PC_LIBRARIES " " TAVRIN_PC_LIBRARIES)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/tavrin-platform.pc.in ${TAVRIN_PLATFORM_BINARY_DIR}/tavrin-platform.pc @ONLY)
install(FILES ${TAVRIN_PLATFORM_BINARY_DIR}/tavrin-platform.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
