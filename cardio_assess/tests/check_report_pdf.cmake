# Reads back the report that scenarios/MainForm_input_errors.scn printed after failed
# computations and the success that followed them: that success's inputs and results, the
# name on one line as its field shows it, and the comments kept across the recomputation.
#   cmake -DPDF=report-after-failure.pdf -P check_report_pdf.cmake
execute_process(COMMAND pdftotext -layout ${PDF} - OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${PDF}")
endif()

set(present
    "Ф\\.И\\.О\\.:[ ]+Петров Петр[ ]+Стр"
    "Возраст, лет:[ ]+45"
    "Систолическое[ ]+120[ ]+126\n"
    "Диастолическое[ ]+80[ ]+80\n"
    "Вес, кг[ ]+70[ ]+71"
    "Пульс, уд\\. в мин:[ ]+\\+70"
    "Рост, см:[ ]+170"
    "Нормальный баланс"
    "0,031"
    "0,969"
    "Рекомендовано наблюдение")
set(absent "\n[ ]*Петр\n")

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
