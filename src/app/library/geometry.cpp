/*
 * Works out directions, angles and distances, and turns nodes toward a target. The look-at
 * functions all end in LookAtToDirectionAngleDetal, which measures the shortest turn and lets
 * TurnBy apply a share of it, so they have to be called frame after frame; DOLocalRotateQuaternion
 * does its own looping.
 */
#include "app/library/geometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace game {

namespace {

constexpr float kCloseEnough = 8;

Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    // A vector too short to divide by gives zero, which GetDistancePointToLine tests for.
    return length > 1e-5f ? v / length : Vec3{0};
}

Vec3 RightOf(Vec3 v) {
    // A quarter turn clockwise in the plane: up (0, 1) becomes right (1, 0).
    return {v.y, -v.x, 0};
}

float Normalised(float angle) {
    // Takes off one turn at most and drops the sign: 400 gives 40, and -30 gives 30.
    return angle > 360 ? angle - 360 : std::abs(angle);
}

/// From -180 to 180.
float ShortestTurn(float from, float to) {
    // From 350 to 10 the difference is -340, and the remainder is 20.
    return std::remainder(to - from, 360.f);
}

void TurnBy(Node& node, float wholeTurn, float speed) {
    // The clamp keeps a long frame from turning past the target.
    node.rotation += wholeTurn * Clamp01(Time::Delta() * speed);
}

float Heading(const glm::quat& rotation) {
    const Vec3 forward = rotation * Vec3{0, 0, 1};
    return std::atan2(forward.x, forward.z) / kRadiansPerDegree;
}

float DegreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / kRadiansPerDegree;
}

}  // namespace

Vec3 Helper::GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint) {
    // Ends exactly distance away only when direction has length 1; a direction of length 2 with
    // distance 5 ends 6 away.
    return fromPoint + direction + (distance - 1) * Unit(direction);
}

Vec3 Helper::GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart) {
    if (angle == 0) return vectorP;
    if (angle == 180) return -vectorP;
    if (angle == 90) return Unit(RightOf(vectorP));
    if (angle == 360) return Unit(-RightOf(vectorP));
    // One step ahead, then tan(angle) to the right: (0, 1) at 45 gives (1, 1), scaled to length 1.
    // The tangent is unbounded at 90, hence the separate case above.
    const Vec3 ahead = GetPointDistanceFromObject(1, vectorP, positionStart);
    const float aside = std::tan(Normalised(angle) * kRadiansPerDegree);
    return Unit(GetPointDistanceFromObject(aside, RightOf(vectorP), ahead) - positionStart);
}

Vec3 Helper::GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart) {
    // Between 90 and 270 the tangent alone gives the opposite direction, so the vector is flipped
    // first: (0, 1) at 135 gives (0.71, -0.71). 180 is left out because GetDirectionFromAngle
    // already negates for it.
    const bool isBackward = angle != 180 && Normalised(angle) > 90 && Normalised(angle) < 270;
    return GetDirectionFromAngle(isBackward ? -vectorP : vectorP, angle, positionStart);
}

bool Helper::GetRotateDirection(const glm::quat& from, const glm::quat& to) {
    // Adding 360 keeps the operand of fmod from being negative. From 170 to -170 gives 20, so
    // true; the way back gives 340, so false.
    return std::fmod(Heading(to) - Heading(from) + 360, 360.f) <= 180;
}

Routine Helper::DOLocalRotateQuaternion(float endValue, float speedRotate, Ref<Node> objLookAt,
                                        Callback<> actionComplete) {
    while (true) {
        co_await RealSeconds(Time::Delta());
        const float turn = ShortestTurn(objLookAt->rotation, endValue);
        // The turn ends within 8 degrees of endValue and does not snap to it.
        if (std::abs(turn) <= kCloseEnough) break;
        TurnBy(*objLookAt, turn, speedRotate);
    }
    actionComplete();
}

void Helper::LookAtToDirection(Vec2 diretion, Node& objLookAt, float speedLockAt) {
    LookAtToDirectionAngleDetal(diretion, objLookAt, 0, speedLockAt);
}

void Helper::LookAtToDirectionAngleDetal(Vec2 diretion, Node& objLookAt, float AngleDetal, float speedLockAt) {
    // The 90 makes a node at angle 0 point its lower side along the direction: down is -90, and
    // -90 + 90 is 0.
    TurnBy(objLookAt, ShortestTurn(DegreesOf(objLookAt.ToWorld().x), DegreesOf(diretion) + 90 + AngleDetal),
           speedLockAt);
}

void Helper::LookAtToPosition(Vec2 position, Node& objLookAt, float speedRotate) {
    LookAtToPositionAngleDetal(position, objLookAt, 0, speedRotate);
}

void Helper::LookAtToPositionAngleDetal(Vec2 position, Node& objLookAt, float AngleDetal, float speedRotate) {
    LookAtToDirectionAngleDetal(position - objLookAt.WorldPosition(), objLookAt, AngleDetal, speedRotate);
}

float GameUtility::GetAngle(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f - 90;
}

float GameUtility::GetPathLength(const std::vector<Vec3>& pointList) {
    float length = 0;
    for (std::size_t i = 1; i < pointList.size(); ++i) length += glm::distance(pointList[i - 1], pointList[i]);
    return length;
}

float GameUtility::GetHighestPositionY(const std::vector<Vec3>& pointList) {
    // Starts from 0, so an empty list, or points that all lie below 0, give 0.
    float highest = 0;
    for (const Vec3& point : pointList) highest = std::max(highest, point.y);
    return highest;
}

float GameUtility::GetDistancePointToLine(Vec3 point, Vec3 startLine, Vec3 endLine) {
    const Vec3 direction = Unit(endLine - startLine);
    if (direction == Vec3{0}) return std::numeric_limits<float>::max();
    // Measures to the endless line, not to the segment between the points: from (5, 3) to a line
    // along the x axis it is 3.
    return glm::length(glm::cross(direction, point - startLine));
}

Vec3 FunctionExtension::Add(Vec3 vector3, Vec2 vector2) {
    return vector3 + Vec3{vector2, 0};
}

}  // namespace game
