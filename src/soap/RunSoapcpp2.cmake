# Runs soapcpp2 (SOAPCPP2) on the interface header (HEADER) into OUT_DIR with
# the import path IMPORT_PATH. soapcpp2 writes its files and exits 0 even after
# some syntax errors, so its report is checked as well: any error or warning
# fails the build and shows the report.
execute_process(
    COMMAND ${SOAPCPP2} -2 -z1 -L -x -d ${OUT_DIR} -I${IMPORT_PATH} ${HEADER}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE report
    ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR report MATCHES "[Ee]rror|[Ww]arning")
    message(FATAL_ERROR "soapcpp2 failed on ${HEADER}:\n${report}")
endif()
