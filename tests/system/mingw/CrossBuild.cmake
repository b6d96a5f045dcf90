# Cross-compiles the Windows programs' sources with MinGW-w64 against MinGW's own headers and
# import libraries, and links each program: Tavrin.exe from every .cpp under Tavrin/app and
# Tavrin/render, cube.exe from examples/cube, probe.exe from examples/probe, sprites.exe from
# examples/sprites. Sources are taken as they are found now, so sources that land later are
# built too.
#   cmake -DSOURCE_DIR=<project> -DOUTPUT_DIR=<dir> [-DCOMPILER=...] -P CrossBuild.cmake
if(NOT COMPILER)
  set(COMPILER x86_64-w64-mingw32-g++-posix)
endif()

# cross_build(program include_directory sources...): <OUTPUT_DIR>/<program>/<program>.exe.
function(cross_build program includeDirectory)
  set(sources ${ARGN})
  list(SORT sources)
  set(folder ${OUTPUT_DIR}/${program})
  file(MAKE_DIRECTORY ${folder})
  set(objects)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${includeDirectory} ${source})
    string(REPLACE "/" "_" objectName ${relative})
    set(object ${folder}/${objectName}.o)
    # A Unicode build, as Windows projects are by default: IDI_*, IDC_* and the like are wide.
    # Warnings are shown, not fatal: the Linux build already holds these sources to -Werror,
    # and the documented types differ from the platform's in ways only warnings notice.
    execute_process(
      COMMAND ${COMPILER} -std=c++17 -Wall -Wextra -DUNICODE -D_UNICODE
              -I${includeDirectory} -I${SOURCE_DIR}/tests/system/mingw -c ${source} -o ${object}
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "cross compile failed: ${source}")
    endif()
    list(APPEND objects ${object})
  endforeach()

  # dxguid holds the interface identifiers (IID_...), as in a Windows project.
  execute_process(
    COMMAND ${COMPILER} -mwindows -static -o ${folder}/${program}.exe ${objects} -ld3d10 -ldxgi -ld3dx10_43 -ldxguid
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cross link failed: ${program}.exe")
  endif()
  message(STATUS "built ${folder}/${program}.exe from ${sources}")
endfunction()

file(GLOB tavrinSources ${SOURCE_DIR}/Tavrin/app/*.cpp ${SOURCE_DIR}/Tavrin/render/*.cpp)
cross_build(Tavrin ${SOURCE_DIR}/Tavrin ${tavrinSources})

file(GLOB cubeSources ${SOURCE_DIR}/examples/cube/*.cpp)
cross_build(cube ${SOURCE_DIR}/examples/cube ${cubeSources})

file(GLOB probeSources ${SOURCE_DIR}/examples/probe/*.cpp)
cross_build(probe ${SOURCE_DIR}/examples/probe ${probeSources})

file(GLOB spritesSources ${SOURCE_DIR}/examples/sprites/*.cpp)
cross_build(sprites ${SOURCE_DIR}/examples/sprites ${spritesSources})
