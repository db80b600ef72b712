# Fails when the binary BINARY needs a shared library of the desktop toolkit.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${BINARY}
    RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(toolkit ${resolved} ${unresolved})
list(FILTER toolkit INCLUDE REGEX "libQt[0-9]")
if(toolkit)
    message(FATAL_ERROR "${BINARY} needs the toolkit: ${toolkit}")
endif()
list(LENGTH resolved count)
message(STATUS "${BINARY}: ${count} libraries, none of the toolkit")
