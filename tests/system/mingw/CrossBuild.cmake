# Cross-compiles the Windows programs' sources with MinGW-w64 against MinGW's own headers and
# import libraries, and links each program: Tavrin.exe from every .cpp under Tavrin/app and
# Tavrin/render, cube.exe from examples/cube, probe.exe from examples/probe, sprites.exe from
# examples/sprites, and the C console program headless.exe from examples/headless. Sources are
# taken as they are found now, so sources that land later are built too.
#   cmake -DSOURCE_DIR=<project> -DOUTPUT_DIR=<dir> [-DCOMPILER=...] [-DC_COMPILER=...]
#         [-DDLLTOOL=...] -P CrossBuild.cmake
if(NOT COMPILER)
  set(COMPILER x86_64-w64-mingw32-g++-posix)
endif()
if(NOT C_COMPILER)
  set(C_COMPILER x86_64-w64-mingw32-gcc-posix)
endif()
if(NOT DLLTOOL)
  set(DLLTOOL x86_64-w64-mingw32-dlltool)
endif()

# cross_build(program COMPILER compiler STANDARD c++17|c99 INCLUDE directory SOURCES ...
#             LINK ...): <OUTPUT_DIR>/<program>/<program>.exe, linked with the LINK options.
function(cross_build program)
  cmake_parse_arguments(BUILD "" "COMPILER;STANDARD;INCLUDE" "SOURCES;LINK" ${ARGN})
  set(sources ${BUILD_SOURCES})
  list(SORT sources)
  set(folder ${OUTPUT_DIR}/${program})
  file(MAKE_DIRECTORY ${folder})
  set(objects)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${BUILD_INCLUDE} ${source})
    string(REPLACE "/" "_" objectName ${relative})
    set(object ${folder}/${objectName}.o)
    # A Unicode build, as Windows projects are by default: IDI_*, IDC_* and the like are wide.
    # Warnings are shown, not fatal: the Linux build already holds these sources to -Werror,
    # and the documented types differ from the platform's in ways only warnings notice.
    execute_process(
      COMMAND ${BUILD_COMPILER} -std=${BUILD_STANDARD} -Wall -Wextra -DUNICODE -D_UNICODE
              -I${BUILD_INCLUDE} -I${SOURCE_DIR}/tests/system/mingw -c ${source} -o ${object}
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "cross compile failed: ${source}")
    endif()
    list(APPEND objects ${object})
  endforeach()

  execute_process(
    COMMAND ${BUILD_COMPILER} -static -o ${folder}/${program}.exe ${objects} ${BUILD_LINK}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cross link failed: ${program}.exe")
  endif()
  message(STATUS "built ${folder}/${program}.exe from ${sources}")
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
