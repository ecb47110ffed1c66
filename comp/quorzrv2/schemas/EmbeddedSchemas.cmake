# The two schemas of the FDS form are compressed at build time into byte
# arrays of the frame module (see gen_embedded_schemas.py).
set(QUOR_SCHEMA_DIR ${CMAKE_SOURCE_DIR}/comp/quorzrv2/schemas)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/gen/comp/quorzrv2/EmbeddedSchemaBytes.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gen/comp/quorzrv2
  COMMAND ${Python3_EXECUTABLE} ${QUOR_SCHEMA_DIR}/gen_embedded_schemas.py
          ${CMAKE_BINARY_DIR}/gen/comp/quorzrv2/EmbeddedSchemaBytes.inc
          kVarnokExternSchema=${QUOR_SCHEMA_DIR}/varnok11_fds_000002_extern.xsd
          kFdsSchema=${QUOR_SCHEMA_DIR}/fds_000002_11.xsd
  DEPENDS ${QUOR_SCHEMA_DIR}/gen_embedded_schemas.py
          ${QUOR_SCHEMA_DIR}/varnok11_fds_000002_extern.xsd
          ${QUOR_SCHEMA_DIR}/fds_000002_11.xsd
  COMMENT "Compressing the embedded schemas")
target_sources(quor_frame PRIVATE ${CMAKE_BINARY_DIR}/gen/comp/quorzrv2/EmbeddedSchemaBytes.inc)

# The print template of data kind 10, 2018 likewise, with its tag (see the
# generator's "vorlage:" items).
set(QUOR_VORLAGE_DIR ${CMAKE_SOURCE_DIR}/comp/quorzrv2/print/vorlage)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/gen/comp/quorzrv2/DruckvorlageBytes.inc
  COMMAND ${Python3_EXECUTABLE} ${QUOR_SCHEMA_DIR}/gen_embedded_schemas.py
          ${CMAKE_BINARY_DIR}/gen/comp/quorzrv2/DruckvorlageBytes.inc
          vorlage:kDruckvorlage2018_10=${QUOR_VORLAGE_DIR}/2018_10.xml
  DEPENDS ${QUOR_SCHEMA_DIR}/gen_embedded_schemas.py ${QUOR_VORLAGE_DIR}/2018_10.xml
  COMMENT "Compressing the embedded print template")
target_sources(quor_frame PRIVATE ${CMAKE_BINARY_DIR}/gen/comp/quorzrv2/DruckvorlageBytes.inc)
