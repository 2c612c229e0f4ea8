# The standard headers are compiled once and shared by every library.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(standard_headers PRIVATE <algorithm> <array> <chrono> <cmath> <deque> <filesystem>
  <functional> <map> <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector>)

# A library of every source file under `folder`.
function(bramblix_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE;EXCEPT")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  list(REMOVE_ITEM sources "" ${arg_EXCEPT})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()

# The pictures, sounds and fonts, which the programs find in assets/ beside them. Each tool adds its own step. assets/
# links to the newest whole set of pictures in the store, and each set links to the sounds and fonts there.
set(BRAMBLIX_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(BRAMBLIX_ASSET_STORE ${PROJECT_BINARY_DIR}/asset-store)
add_custom_target(assets ALL)
