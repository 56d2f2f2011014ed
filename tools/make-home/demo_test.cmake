# Makes a demo home, starts the program on it and checks the main menu is shown, then registers a
# stock from the edit menu and finds it on the last page of the registration list.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${MAKE_HOME} ${WORK}/home --demo RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make-home failed")
endif()
execute_process(COMMAND ${REPLAY} --date 2025-06-05 WORKING_DIRECTORY ${WORK}/home
                RESULT_VARIABLE ran OUTPUT_VARIABLE screen)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "replay failed")
endif()
string(FIND "${screen}" "番号で指定して下さい (CR 不要) ⇒" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no main menu:\n${screen}")
endif()
execute_process(COMMAND ${REPLAY} --date 2025-06-05
                "61{SPC}9876d{Enter}デモ登録{Enter}{Enter}0{Enter}3{Enter}16{Enter}1{Enter}100{Enter}1{Enter}{SPC}{SPC}{Enter}"
                WORKING_DIRECTORY ${WORK}/home RESULT_VARIABLE ran OUTPUT_VARIABLE screen)
string(FIND "${screen}" "9876Dデモ登" at)
if(NOT ran EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "no registered stock on the list:\n${screen}")
endif()
execute_process(COMMAND ${MAKE_HOME} ${WORK}/home RESULT_VARIABLE again OUTPUT_QUIET ERROR_QUIET)
if(again EQUAL 0)
  message(FATAL_ERROR "make-home wrote over an existing home")
endif()
file(REMOVE_RECURSE ${WORK})
