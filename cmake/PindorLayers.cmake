# The core libraries compute on QtCore alone; pictures, widgets and the platform's real
# implementations sit above them (README, "Layout"). A core library that links a picture or
# widget library, directly or through another library, stops the configuration.
set(PINDOR_CORE_LIBRARIES
  pindor_calendar_core pindor_text pindor_system_core pindor_astro_core pindor_messages
  pindor_settings pindor_calendarimport pindor_appointments pindor_icalendar pindor_reminders
  pindor_profile pindor_preview pindor_print_core
  pindor_window_core pindor_window_help_core pindor_cli_core pindor_reminderservice_core)
set(PINDOR_NOT_IN_CORE Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Multimedia
  pindor_calendar_gui pindor_astro_gui pindor_calendar_widgets pindor_system_widgets
  pindor_window_controls pindor_window_help pindor_window_preview pindor_window_entry
  pindor_window_configuration pindor_window pindor_reminderservice_tray pindor_print_gui)

# Every target `target` links, directly or through the targets it links.
function(pindor_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" current "${current}")
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(deps ${current} INTERFACE_LINK_LIBRARIES)
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own_deps ${current} LINK_LIBRARIES)
      if(own_deps)
        list(APPEND deps ${own_deps})
      endif()
    endif()
    if(deps)
      list(APPEND queue ${deps})
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

foreach(core ${PINDOR_CORE_LIBRARIES})
  pindor_link_closure(${core} linked)
  foreach(library ${linked})
    if(library IN_LIST PINDOR_NOT_IN_CORE)
      message(FATAL_ERROR "The core library ${core} links ${library}; core libraries use QtCore only.")
    endif()
  endforeach()
endforeach()
