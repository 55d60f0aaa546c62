# A developer tool, not part of the program: saves screenshots of the main
# window in chosen states (scripts/screenshot runs it under Xvfb).
if(TARGET enemybook_gui)
  add_executable(enemybook_screenshot ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp)
  target_link_libraries(enemybook_screenshot PRIVATE enemybook_gui)
endif()
