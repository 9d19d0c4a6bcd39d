# Helpers shared by the project's folders.
include(GoogleTest)

# A static library of every .cpp below the calling folder, linking the given libraries; an
# interface library while the folder has no sources yet.
function(toyphone_library NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${NAME} STATIC ${sources})
    target_link_libraries(${NAME} PUBLIC ${ARGN})
  else()
    add_library(${NAME} INTERFACE)
    target_link_libraries(${NAME} INTERFACE ${ARGN})
  endif()
endfunction()

# A GoogleTest binary of every .cpp below DIR (when there are any), linking the given
# libraries, told where the sources and the build are, and registered with CTest. Its main
# gives each test process a temporary folder of its own and removes it at the end.
function(toyphone_tests NAME DIR)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${NAME} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/PrivateTempMain.cpp)
  target_link_libraries(${NAME} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  target_compile_definitions(${NAME} PRIVATE
    TOYPHONE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOYPHONE_BUILD_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(${NAME} sounds catalogues)
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60)
endfunction()
