# Configures the source tree in a new folder as a packager would, with GoogleTest and Google Benchmark
# unavailable and the tests off, builds it and installs it under WORK/stage/usr. ctest runs it as
#   cmake -D SOURCE=<source tree> -D WORK=<folder> -D GENERATOR=<generator> -D COMPILER=<c++> -P ...
file(REMOVE_RECURSE "${WORK}")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
endfunction()

# Optimized with debug information, as packagers build before they split the debug information off, so
# that the check of the installed host covers the folders that debug information names.
run("the configure without the test tools"
  ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK}/build" -G "${GENERATOR}" -D CMAKE_CXX_COMPILER=${COMPILER}
  -D CMAKE_BUILD_TYPE=RelWithDebInfo -D BUILD_TESTING=OFF -D CMAKE_INSTALL_PREFIX=/usr
  -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON -D CMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
# One job a core, which the Makefiles generator does not take by default.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
run("the build" ${CMAKE_COMMAND} --build "${WORK}/build" --parallel ${cores})
run("the install" ${CMAKE_COMMAND} --install "${WORK}/build" --prefix "${WORK}/stage/usr")
