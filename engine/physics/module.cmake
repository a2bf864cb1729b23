# engine_physics: colliders, bodies, triggers, queries and wheels on Bullet (engine/physics), and the
# vehicle package built on them (engine/vehicle). Only this target sees Bullet's headers.
find_package(Bullet REQUIRED)

haulier_module(engine_physics physics vehicle)
target_link_libraries(engine_physics PUBLIC engine_core)
# Bullet's config gives paths relative to its root and plain library names.
target_include_directories(engine_physics SYSTEM PRIVATE ${BULLET_ROOT_DIR}/${BULLET_INCLUDE_DIR})
target_compile_definitions(engine_physics PRIVATE ${BULLET_DEFINITIONS})
target_link_directories(engine_physics PUBLIC ${BULLET_ROOT_DIR}/${BULLET_LIBRARY_DIRS})
target_link_libraries(engine_physics PRIVATE BulletDynamics BulletCollision LinearMath)
