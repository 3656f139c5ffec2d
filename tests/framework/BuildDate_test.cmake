# SOURCE_DATE_EPOCH values and the build date each must give; unusable values
# give no date (the compiler's own is used then).
list(APPEND CMAKE_MODULE_PATH ${TAPVANE_CMAKE_DIR})
include(BuildDate)

set(cases
  "0=Jan  1 1970"
  "1000000000=Sep  9 2001"
  "1700000000=Nov 14 2023"
  "1709251199=Feb 29 2024"
  "1709251200=Mar  1 2024"
  "253402300799=Dec 31 9999"
  "253402300800="
  "9999999999999999999999="
  "-5="
  "12abc="
  " ="
  "=")
foreach(case IN LISTS cases)
  string(FIND "${case}" "=" at)
  string(SUBSTRING "${case}" 0 ${at} epoch)
  math(EXPR after "${at} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  tapvane_build_date(date)
  if(NOT date STREQUAL expected)
    message(SEND_ERROR "SOURCE_DATE_EPOCH \"${epoch}\": \"${date}\", expected \"${expected}\"")
  endif()
endforeach()
