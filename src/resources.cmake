# The files under resources/ are compiled into enemy_model, so the program
# reads no data file at run time. Each is found by its path below
# resources/ with a leading slash ("/enemy_list.json").
find_package(simdjson REQUIRED)
target_link_libraries(enemy_model PRIVATE simdjson::simdjson)

set(ENEMYBOOK_RESOURCE_DIR ${PROJECT_SOURCE_DIR}/resources)
file(GLOB_RECURSE ENEMYBOOK_RESOURCES CONFIGURE_DEPENDS ${ENEMYBOOK_RESOURCE_DIR}/*)
# A list separator that survives the command line.
string(REPLACE ";" "|" ENEMYBOOK_RESOURCE_ARG "${ENEMYBOOK_RESOURCES}")
set(ENEMYBOOK_RESOURCES_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedResources.cpp)
add_custom_command(
  OUTPUT ${ENEMYBOOK_RESOURCES_CPP}
  COMMAND ${CMAKE_COMMAND}
    -DROOT=${ENEMYBOOK_RESOURCE_DIR}
    -DFILES=${ENEMYBOOK_RESOURCE_ARG}
    -DOUTPUT=${ENEMYBOOK_RESOURCES_CPP}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/embed-resources.cmake
  DEPENDS ${ENEMYBOOK_RESOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/embed-resources.cmake
  COMMENT "Embedding resources"
  VERBATIM)
target_sources(enemy_model PRIVATE ${ENEMYBOOK_RESOURCES_CPP})
