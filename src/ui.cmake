# The forms: start form, main menu, master-data form, timetable form.
file(GLOB QUADRIVO_UI_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/startup/*.cpp ${CMAKE_CURRENT_LIST_DIR}/startup/*.h
  ${CMAKE_CURRENT_LIST_DIR}/menu/*.cpp ${CMAKE_CURRENT_LIST_DIR}/menu/*.h
  ${CMAKE_CURRENT_LIST_DIR}/tables/*.cpp ${CMAKE_CURRENT_LIST_DIR}/tables/*.h
  ${CMAKE_CURRENT_LIST_DIR}/tables/pages/*.cpp ${CMAKE_CURRENT_LIST_DIR}/tables/pages/*.h
  ${CMAKE_CURRENT_LIST_DIR}/tables/prints/*.cpp ${CMAKE_CURRENT_LIST_DIR}/tables/prints/*.h
  ${CMAKE_CURRENT_LIST_DIR}/timetable/form/*.cpp ${CMAKE_CURRENT_LIST_DIR}/timetable/form/*.h)
add_library(quadrivo_ui STATIC ${QUADRIVO_UI_SOURCES})
target_include_directories(quadrivo_ui PUBLIC
  ${CMAKE_CURRENT_LIST_DIR}/startup ${CMAKE_CURRENT_LIST_DIR}/menu
  ${CMAKE_CURRENT_LIST_DIR}/tables ${CMAKE_CURRENT_LIST_DIR}/tables/pages ${CMAKE_CURRENT_LIST_DIR}/tables/prints
  ${CMAKE_CURRENT_LIST_DIR}/timetable/form)
target_link_libraries(quadrivo_ui PUBLIC quadrivo_data quadrivo_platform Qt6::Widgets Qt6::PrintSupport)
foreach(optional quadrivo_timetable quadrivo_timetable_prints quadrivo_backup quadrivo_database_archive quadrivo_reports quadrivo_docx)
  if(TARGET ${optional})
    target_link_libraries(quadrivo_ui PUBLIC ${optional})
  endif()
endforeach()
# The user guide written as Quadrivo/Help.pdf when missing.
qt_add_resources(quadrivo_ui "guida"
  PREFIX "/guida"
  BASE ${CMAKE_CURRENT_LIST_DIR}/menu/guida
  FILES ${CMAKE_CURRENT_LIST_DIR}/menu/guida/guida.html
)
