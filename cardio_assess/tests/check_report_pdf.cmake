# Reads back the report that scenarios/MainForm_input_errors.scn printed after a failed computation:
# the inputs as they were then, emptied results, and the bars of the success before.
#   cmake -DPDF=report-after-failure.pdf -P check_report_pdf.cmake
execute_process(COMMAND pdftotext -layout ${PDF} - OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${PDF}")
endif()

set(present
    "Ф\\.И\\.О\\.:[ ]+Петров Петр"
    "Возраст, лет:[ ]+40\\.5"
    "Систолическое[ ]+120\n"
    "Диастолическое[ ]+80\n"
    "Вес, кг[ ]+70[ \n]"
    "Пульс, уд\\. в мин:[ ]+\\+70"
    "Рост, см:[ ]+170"
    "0,031"
    "0,969"
    "Комментарий после ошибки")
set(absent "Нормальный баланс" "126")

foreach(pattern IN LISTS present)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "missing from the report: ${pattern}\n${text}")
    endif()
endforeach()
foreach(pattern IN LISTS absent)
    if(text MATCHES "${pattern}")
        message(FATAL_ERROR "found in the report: ${pattern}\n${text}")
    endif()
endforeach()
