#pragma once

#include <glm/fwd.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "app/prelude.h"

// General operations on directions, rotations and paths. Angles are in degrees.
namespace game {

using Vec3 = glm::vec3;

namespace Helper {

/// For a unit `direction`, the point that far along it.
Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint);
/// Turns a direction clockwise in the plane by the angle's tangent, so 90 to 270 come out on the forward side.
Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart);
/// The same, but 90 to 270 come out on the backward side.
Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart);
/// Whether the way from one heading to the other is no longer in the increasing direction.
bool GetRotateDirection(const glm::quat& from, const glm::quat& to);

/// Turns the node until it is within 8 degrees of `endValue`.
Routine DOLocalRotateQuaternion(float endValue, float speedRotate, Ref<Node> objLookAt, Callback<> actionComplete);

// One frame's turn of something that points down, towards a direction or a world position.
void LookAtToDirection(Vec2 diretion, Node& objLookAt, float speedLockAt);
void LookAtToDirectionAngleDetal(Vec2 diretion, Node& objLookAt, float AngleDetal, float speedLockAt);
void LookAtToPosition(Vec2 position, Node& objLookAt, float speedRotate);
void LookAtToPositionAngleDetal(Vec2 position, Node& objLookAt, float AngleDetal, float speedRotate);

}  // namespace Helper

namespace GameUtility {

/// The rotation that turns something that points up towards `direction`.
float GetAngle(Vec2 direction);
float GetPathLength(const std::vector<Vec3>& pointList);
/// Never below 0.
float GetHighestPositionY(const std::vector<Vec3>& pointList);
/// To the endless line through the two points; the largest float when they coincide.
float GetDistancePointToLine(Vec3 point, Vec3 startLine, Vec3 endLine);

}  // namespace GameUtility

namespace FunctionExtension {
Vec3 Add(Vec3 vector3, Vec2 vector2);
}

}  // namespace game
