# engine_media: the UI model and its event system, the rendering model (data and math, no GPU), the
# audio model and mixer interface, animation, and the platform stand-ins (navigation agent, rewarded
# ads, graphics-quality optimiser); engine/media on top installs the modules and holds the UI demo.
# PNG encoding comes from libpng.
haulier_module(engine_media ui render audio anim media)
find_package(PNG REQUIRED)
target_link_libraries(engine_media PUBLIC engine_core PRIVATE PNG::PNG)
