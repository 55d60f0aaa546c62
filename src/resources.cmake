# The files under resources/ listed here are compiled into enemy_model, so the program
# reads no data file at run time. Each is found by its path below
# resources/ with a leading slash ("/enemy_list.json").
find_package(simdjson REQUIRED)
target_link_libraries(enemy_model PRIVATE simdjson::simdjson)

# Paths are relative to this file, so that other builds (the fuzzer's) can
# include it too.
get_filename_component(ENEMYBOOK_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../resources ABSOLUTE)
set(ENEMYBOOK_RESOURCES ${ENEMYBOOK_RESOURCE_DIR}/enemy_list.json)
# A list separator that survives the command line.
string(REPLACE ";" "|" ENEMYBOOK_RESOURCE_ARG "${ENEMYBOOK_RESOURCES}")
set(ENEMYBOOK_RESOURCES_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedResources.cpp)
add_custom_command(
  OUTPUT ${ENEMYBOOK_RESOURCES_CPP}
  COMMAND ${CMAKE_COMMAND}
    -DROOT=${ENEMYBOOK_RESOURCE_DIR}
    -DFILES=${ENEMYBOOK_RESOURCE_ARG}
    -DOUTPUT=${ENEMYBOOK_RESOURCES_CPP}
    -P ${CMAKE_CURRENT_LIST_DIR}/embed-resources.cmake
  DEPENDS ${ENEMYBOOK_RESOURCES} ${CMAKE_CURRENT_LIST_DIR}/embed-resources.cmake
  COMMENT "Embedding resources"
  VERBATIM)
target_sources(enemy_model PRIVATE ${ENEMYBOOK_RESOURCES_CPP})
