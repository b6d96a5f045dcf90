# Cross-compiles the Windows programs' sources with MinGW-w64 against MinGW's own headers and
# import libraries, and links each program: Tavrin.exe from every .cpp under Tavrin/app and
# Tavrin/render, cube.exe from examples/cube, probe.exe from examples/probe, sprites.exe from
# examples/sprites. Sources are taken as they are found now, so sources that land later are
# built too. With IMGUI_EXAMPLES (the GUI library's examples folder) and IMGUI_INCLUDE_DIR, its
# Win32 + Direct3D 10 example and backends are compiled too; they are not linked, since the
# package's library is built for Linux only.
#   cmake -DSOURCE_DIR=<project> -DOUTPUT_DIR=<dir> [-DCOMPILER=...]
#         [-DIMGUI_EXAMPLES=<dir> -DIMGUI_INCLUDE_DIR=<dir>] -P CrossBuild.cmake
if(NOT COMPILER)
  set(COMPILER x86_64-w64-mingw32-g++-posix)
endif()

# cross_compile(folder objects_variable include_directories sources...): an object file in
# <folder> for each source.
function(cross_compile folder objectsVariable includeDirectories)
  set(sources ${ARGN})
  list(SORT sources)
  file(MAKE_DIRECTORY ${folder})
  list(TRANSFORM includeDirectories PREPEND -I)
  set(objects)
  foreach(source ${sources})
    get_filename_component(parent ${source} DIRECTORY)
    get_filename_component(parentName ${parent} NAME)
    get_filename_component(name ${source} NAME)
    set(object ${folder}/${parentName}_${name}.o)
    # A Unicode build, as Windows projects are by default: IDI_*, IDC_* and the like are wide.
    # Warnings are shown, not fatal: the Linux build already holds these sources to -Werror,
    # and the documented types differ from the platform's in ways only warnings notice.
    execute_process(
      COMMAND ${COMPILER} -std=c++17 -Wall -Wextra -DUNICODE -D_UNICODE
              ${includeDirectories} -I${SOURCE_DIR}/tests/system/mingw -c ${source} -o ${object}
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "cross compile failed: ${source}")
    endif()
    list(APPEND objects ${object})
  endforeach()
  set(${objectsVariable} ${objects} PARENT_SCOPE)
endfunction()

# cross_build(program include_directory sources...): <OUTPUT_DIR>/<program>/<program>.exe.
function(cross_build program includeDirectory)
  set(folder ${OUTPUT_DIR}/${program})
  cross_compile(${folder} objects ${includeDirectory} ${ARGN})

  # dxguid holds the interface identifiers (IID_...), as in a Windows project.
  execute_process(
    COMMAND ${COMPILER} -mwindows -static -o ${folder}/${program}.exe ${objects} -ld3d10 -ldxgi -ld3dx10_43 -ldxguid
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cross link failed: ${program}.exe")
  endif()
  message(STATUS "built ${folder}/${program}.exe from ${ARGN}")
endfunction()

file(GLOB tavrinSources ${SOURCE_DIR}/Tavrin/app/*.cpp ${SOURCE_DIR}/Tavrin/render/*.cpp)
cross_build(Tavrin ${SOURCE_DIR}/Tavrin ${tavrinSources})

file(GLOB cubeSources ${SOURCE_DIR}/examples/cube/*.cpp)
cross_build(cube ${SOURCE_DIR}/examples/cube ${cubeSources})

file(GLOB probeSources ${SOURCE_DIR}/examples/probe/*.cpp)
cross_build(probe ${SOURCE_DIR}/examples/probe ${probeSources})

file(GLOB spritesSources ${SOURCE_DIR}/examples/sprites/*.cpp)
cross_build(sprites ${SOURCE_DIR}/examples/sprites ${spritesSources})

if(IMGUI_EXAMPLES)
  cross_compile(${OUTPUT_DIR}/imgui imguiObjects "${IMGUI_INCLUDE_DIR};${IMGUI_INCLUDE_DIR}/backends"
    ${IMGUI_EXAMPLES}/example_win32_directx10/main.cpp
    ${IMGUI_EXAMPLES}/backends/imgui_impl_win32.cpp
    ${IMGUI_EXAMPLES}/backends/imgui_impl_dx10.cpp)
  message(STATUS "compiled ${imguiObjects}")
endif()
