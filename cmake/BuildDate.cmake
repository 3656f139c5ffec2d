# The build date of a reproducible build: SOURCE_DATE_EPOCH in the compiler's
# __DATE__ form ("Mmm dd yyyy", a single-digit day padded with a blank), so the
# program shows the same date however often it is rebuilt. Empty when the
# variable is unset or not a number of seconds the compiler would accept
# (0 to 253402300799); the compiler's own date is used then.
function(tapvane_build_date out)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(${out} "" PARENT_SCOPE)
  if(epoch STREQUAL "")
    return()
  endif()
  string(LENGTH "${epoch}" digits)
  if(NOT epoch MATCHES "^[0-9]+$" OR digits GREATER 12 OR epoch GREATER 253402300799)
    message(WARNING "SOURCE_DATE_EPOCH \"${epoch}\" is not a number of seconds from 0 to 253402300799; "
                    "the build date is the compiler's")
    return()
  endif()
  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH itself.
  string(TIMESTAMP date "%b %d %Y" UTC)
  string(REGEX REPLACE "^([A-Z][a-z][a-z]) 0" "\\1  " date "${date}")
  set(${out} "${date}" PARENT_SCOPE)
endfunction()
