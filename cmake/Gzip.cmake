# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P Gzip.cmake
# Compresses as Debian wants its documentation: the strongest level and no
# file name or time stamp in the header, so the same input gives the same
# bytes on every build.
find_program(GZIP_PROGRAM gzip REQUIRED)
execute_process(COMMAND ${GZIP_PROGRAM} -9nc ${INPUT} OUTPUT_FILE ${OUTPUT}.part
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "gzip ${INPUT}: ${result}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
