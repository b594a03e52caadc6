# Links every Swiss Ephemeris data file of SRC into DST (once).
file(GLOB files ${SRC}/*)
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  if(NOT EXISTS ${DST}/${name})
    file(CREATE_LINK ${f} ${DST}/${name} SYMBOLIC)
  endif()
endforeach()
