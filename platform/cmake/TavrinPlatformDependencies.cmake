# What the platform is built on, in one place: its own build and a project that takes in the
# installed package (TavrinConfig.cmake) both find it through this file, and tavrin-platform.pc
# names it from here. The library is static, so a program links all of it too. A dependency
# added here goes in each list: how CMake finds it, the targets linked, its pkg-config form.

# Found by their CMake package configuration.
set(TAVRIN_PLATFORM_PACKAGES glslang SPIRV-Tools-opt spirv_cross_core spirv_cross_glsl)
# Found by pkg-config, as <prefix>=<module>; each gives the target PkgConfig::TAVRIN_<prefix>.
set(TAVRIN_PLATFORM_MODULES SDL2=sdl2 EPOXY=epoxy X11=x11)
set(TAVRIN_PLATFORM_LIBRARIES
  PkgConfig::TAVRIN_SDL2 PkgConfig::TAVRIN_EPOXY PkgConfig::TAVRIN_X11
  glslang::glslang glslang::SPIRV glslang::HLSL glslang::glslang-default-resource-limits
  SPIRV-Tools-opt spirv-cross-glsl spirv-cross-core Threads::Threads)
# tavrin-platform.pc: the modules it requires, and the libraries that have no module.
set(TAVRIN_PLATFORM_PC_REQUIRES sdl2 epoxy x11 spirv SPIRV-Tools glslang)
set(TAVRIN_PLATFORM_PC_LIBRARIES -lglslang-default-resource-limits -lspirv-cross-glsl -lspirv-cross-core -pthread)

# Finds them all with `find` (find_package ... REQUIRED in the build, find_dependency in the
# package configuration, which then reports the one missing).
macro(tavrin_find_platform_dependencies find)
  foreach(tavrin_package IN LISTS TAVRIN_PLATFORM_PACKAGES)
    cmake_language(CALL ${find} ${tavrin_package} CONFIG ${ARGN})
  endforeach()
  cmake_language(CALL ${find} Threads ${ARGN})
  cmake_language(CALL ${find} PkgConfig ${ARGN})
  foreach(tavrin_module IN LISTS TAVRIN_PLATFORM_MODULES)
    string(REPLACE "=" ";" tavrin_module "${tavrin_module}")
    list(GET tavrin_module 0 tavrin_prefix)
    list(GET tavrin_module 1 tavrin_name)
    pkg_check_modules(TAVRIN_${tavrin_prefix} REQUIRED IMPORTED_TARGET ${tavrin_name})
  endforeach()
endmacro()
