# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCUBE_SOURCE_DIR=... -DCUBE_TEST=... -DHEADLESS_SOURCE_DIR=...
#       -DHEADLESS_TEST=... -DCC=... -DCXX=... -DPKG_CONFIG=... -DGENERATOR=... [-DSANITIZE_FLAGS=...]
#       -P PackageTest.cmake
# Installs the platform, builds the cube against the installation two ways and the C console
# example through find_package, runs each build.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# find_package: the cube's own CMakeLists.txt as a project of its own.
set(found ${WORK_DIR}/find-package)
run("configuring the cube with find_package(Tavrin)" ${CMAKE_COMMAND} -S ${CUBE_SOURCE_DIR} -B ${found} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${SANITIZE_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZE_FLAGS}")
run("building the cube with find_package(Tavrin)" ${CMAKE_COMMAND} --build ${found})

# pkg-config: the README's command, run by the shell.
set(configured ${WORK_DIR}/pkg-config)
file(MAKE_DIRECTORY ${configured})
file(COPY ${CUBE_SOURCE_DIR}/cube.fx DESTINATION ${configured})
file(GLOB sources ${CUBE_SOURCE_DIR}/*.cpp)
list(JOIN sources " " sources)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run("building the cube with pkg-config" sh -c
    "${CXX} ${SANITIZE_FLAGS} -DUNICODE -D_UNICODE ${sources} $(${PKG_CONFIG} --cflags --libs tavrin-platform) -o ${configured}/cube")

# find_package from a C project: the console example's own CMakeLists.txt.
set(foundFromC ${WORK_DIR}/find-package-c)
run("configuring the console example with find_package(Tavrin)" ${CMAKE_COMMAND} -S ${HEADLESS_SOURCE_DIR}
    -B ${foundFromC} -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_C_FLAGS=${SANITIZE_FLAGS}" "-DCMAKE_CXX_FLAGS=${SANITIZE_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZE_FLAGS}")
run("building the console example with find_package(Tavrin)" ${CMAKE_COMMAND} --build ${foundFromC})
set(ENV{HEADLESS_PROGRAM} ${foundFromC}/headless)
set(ENV{HEADLESS_DIRECTORY} ${foundFromC})
run("the console example built in ${foundFromC}" ${HEADLESS_TEST})

foreach(build ${found} ${configured})
  set(ENV{CUBE_PROGRAM} ${build}/cube)
  set(ENV{CUBE_DIRECTORY} ${build})
  run("the cube built in ${build}" ${CUBE_TEST})
endforeach()
