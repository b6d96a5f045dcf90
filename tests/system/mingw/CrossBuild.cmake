# Cross-compiles the Windows programs' sources with MinGW-w64 against MinGW's own headers and
# import libraries, and links each program: Tavrin.exe from every .cpp under Tavrin/app and
# Tavrin/render, cube.exe from examples/cube, probe.exe from examples/probe, sprites.exe from
# examples/sprites, and the C console program headless.exe from examples/headless. Sources are
# taken as they are found now, so sources that land later are built too. With IMGUI_EXAMPLES
# (the GUI library's examples folder) and IMGUI_INCLUDE_DIR, its Win32 + Direct3D 10 example and
# backends are compiled too; they are not linked, since the package's library is built for Linux
# only.
#   cmake -DSOURCE_DIR=<project> -DOUTPUT_DIR=<dir> [-DCOMPILER=...] [-DC_COMPILER=...]
#         [-DDLLTOOL=...] [-DIMGUI_EXAMPLES=<dir> -DIMGUI_INCLUDE_DIR=<dir>] -P CrossBuild.cmake
if(NOT COMPILER)
  set(COMPILER x86_64-w64-mingw32-g++-posix)
endif()
if(NOT C_COMPILER)
  set(C_COMPILER x86_64-w64-mingw32-gcc-posix)
endif()
if(NOT DLLTOOL)
  set(DLLTOOL x86_64-w64-mingw32-dlltool)
endif()

# cross_compile(folder objects_variable COMPILER compiler STANDARD c++17|c99 INCLUDE directories
#               SOURCES ...): an object file in <folder> for each source, named after its path
#               from the first include directory.
function(cross_compile folder objectsVariable)
  cmake_parse_arguments(BUILD "" "COMPILER;STANDARD" "INCLUDE;SOURCES" ${ARGN})
  set(sources ${BUILD_SOURCES})
  list(SORT sources)
  file(MAKE_DIRECTORY ${folder})
  list(GET BUILD_INCLUDE 0 sourceRoot)
  set(includes ${BUILD_INCLUDE})
  list(TRANSFORM includes PREPEND -I)
  set(objects)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${sourceRoot} ${source})
    string(REPLACE "/" "_" objectName ${relative})
    set(object ${folder}/${objectName}.o)
    # A Unicode build, as Windows projects are by default: IDI_*, IDC_* and the like are wide.
    # Warnings are shown, not fatal: the Linux build already holds these sources to -Werror,
    # and the documented types differ from the platform's in ways only warnings notice.
    execute_process(
      COMMAND ${BUILD_COMPILER} -std=${BUILD_STANDARD} -Wall -Wextra -DUNICODE -D_UNICODE
              ${includes} -I${SOURCE_DIR}/tests/system/mingw -c ${source} -o ${object}
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "cross compile failed: ${source}")
    endif()
    list(APPEND objects ${object})
  endforeach()
  set(${objectsVariable} ${objects} PARENT_SCOPE)
endfunction()

# cross_build(program COMPILER compiler STANDARD c++17|c99 INCLUDE directory SOURCES ...
#             LINK ...): <OUTPUT_DIR>/<program>/<program>.exe, linked with the LINK options.
function(cross_build program)
  cmake_parse_arguments(BUILD "" "COMPILER;STANDARD;INCLUDE" "SOURCES;LINK" ${ARGN})
  set(folder ${OUTPUT_DIR}/${program})
  cross_compile(${folder} objects COMPILER ${BUILD_COMPILER} STANDARD ${BUILD_STANDARD} INCLUDE ${BUILD_INCLUDE}
                SOURCES ${BUILD_SOURCES})

  execute_process(
    COMMAND ${BUILD_COMPILER} -static -o ${folder}/${program}.exe ${objects} ${BUILD_LINK}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cross link failed: ${program}.exe")
  endif()
  message(STATUS "built ${folder}/${program}.exe from ${BUILD_SOURCES}")
endfunction()

# The import library for d3d10_1.dll, which MinGW-w64 lacks, made from its exports' names.
set(importLibraries ${OUTPUT_DIR}/import)
file(MAKE_DIRECTORY ${importLibraries})
execute_process(
  COMMAND ${DLLTOOL} -d ${SOURCE_DIR}/tests/system/mingw/d3d10_1.def -l ${importLibraries}/libd3d10_1.a
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "no import library for d3d10_1.dll")
endif()

# The window programs: dxguid holds the interface identifiers (IID_...), as in a Windows project.
set(windowProgram -mwindows -ld3d10 -ldxgi -ld3dx10_43 -ldxguid)

file(GLOB tavrinSources ${SOURCE_DIR}/Tavrin/app/*.cpp ${SOURCE_DIR}/Tavrin/render/*.cpp)
cross_build(Tavrin COMPILER ${COMPILER} STANDARD c++17 INCLUDE ${SOURCE_DIR}/Tavrin SOURCES ${tavrinSources}
            LINK ${windowProgram})

foreach(example cube probe sprites)
  file(GLOB exampleSources ${SOURCE_DIR}/examples/${example}/*.cpp)
  cross_build(${example} COMPILER ${COMPILER} STANDARD c++17 INCLUDE ${SOURCE_DIR}/examples/${example}
              SOURCES ${exampleSources} LINK ${windowProgram})
endforeach()

# A console program whose entry is wmain (_tmain in a Unicode build); it loads the shader
# compiler's DLL itself.
file(GLOB headlessSources ${SOURCE_DIR}/examples/headless/*.c)
cross_build(headless COMPILER ${C_COMPILER} STANDARD c99 INCLUDE ${SOURCE_DIR}/examples/headless
            SOURCES ${headlessSources} LINK -municode -L${importLibraries} -ld3d10_1)

if(IMGUI_EXAMPLES)
  cross_compile(${OUTPUT_DIR}/imgui imguiObjects COMPILER ${COMPILER} STANDARD c++17
                INCLUDE ${IMGUI_EXAMPLES} ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends
                SOURCES ${IMGUI_EXAMPLES}/example_win32_directx10/main.cpp
                        ${IMGUI_EXAMPLES}/backends/imgui_impl_win32.cpp
                        ${IMGUI_EXAMPLES}/backends/imgui_impl_dx10.cpp)
  message(STATUS "compiled ${imguiObjects}")
endif()
