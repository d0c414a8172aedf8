#include "engine/world/collider.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/run_state.h"
#include "engine/core/world_pass.h"

namespace engine {

/// The running boxes and which of them overlap. Exits come before entries, and both in the order in which the boxes
/// were enabled. The hooks may switch any box on or off, so nothing is held across one without looking again.
class Triggers {
public:
    const std::vector<BoxCollider*>& boxes() const { return boxes_; }

    void Add(BoxCollider& box) {
        box.serial_ = ++lastSerial_;
        boxes_.push_back(&box);
    }

    void Remove(BoxCollider& box) {
        const std::uint32_t serial = box.serial_;
        box.serial_ = 0;
        std::erase(boxes_, &box);

        std::vector<Contact> left;
        std::erase_if(contacts_, [&](const Contact& contact) {
            const bool involved = contact.key >> 32 == serial || static_cast<std::uint32_t>(contact.key) == serial;
            if (involved) left.push_back(contact);
            return involved;
        });
        for (const Contact& contact : left) TellExit(contact);
    }

    void Step() {
        FindOverlaps();
        ended_.clear();
        begun_.clear();
        std::set_difference(contacts_.begin(), contacts_.end(), overlaps_.begin(), overlaps_.end(),
                            std::back_inserter(ended_));
        std::set_difference(overlaps_.begin(), overlaps_.end(), contacts_.begin(), contacts_.end(),
                            std::back_inserter(begun_));
        for (const Contact& contact : ended_) End(contact);
        for (const Contact& contact : begun_) Begin(contact);
    }

private:
    struct Contact {
        /// The two serials, with the older box in the upper half.
        std::uint64_t key;
        std::array<BoxCollider*, 2> boxes;
        /// How many of the two sides have heard of it, and so are owed an exit.
        int told = 0;

        bool operator<(const Contact& other) const { return key < other.key; }
    };

    struct Extent {
        Rect rect;
        unsigned layers, senses;
        BoxCollider* box;
    };

    static std::uint64_t KeyOf(const BoxCollider& older, const BoxCollider& newer) {
        return std::uint64_t{older.serial_} << 32 | newer.serial_;
    }

    /// Sweeps up the board, so that each box is compared only with those at its own height.
    void FindOverlaps() {
        extents_.clear();
        Prefetch();
        // The boxes of a unit and its finders share most of their ancestors.
        const WorldPass pass;
        for (BoxCollider* box : boxes_) {
            const Rect rect = box->WorldRect(pass);
            if (rect.min.y <= rect.max.y) extents_.push_back({rect, box->layers, box->senses, box});
        }
        std::sort(extents_.begin(), extents_.end(),
                  [](const Extent& a, const Extent& b) { return a.rect.min.y < b.rect.min.y; });

        overlaps_.clear();
        met_.resize(extents_.size());
        for (auto a = extents_.begin(); a != extents_.end(); ++a) {
            // Counted rather than branched on, because which boxes meet is too irregular for the processor to guess.
            std::size_t count = 0;
            for (auto b = a + 1; b != extents_.end() && b->rect.min.y < a->rect.max.y; ++b) {
                met_[count] = b->box;
                count += (((a->senses & b->layers) | (b->senses & a->layers)) != 0) & (a->rect.min.x < b->rect.max.x) &
                         (b->rect.min.x < a->rect.max.x) & (a->rect.min.y < b->rect.max.y);
            }
            for (std::size_t i = 0; i < count; ++i) AddOverlap(a->box, met_[i]);
        }
        std::sort(overlaps_.begin(), overlaps_.end());
    }

    /// Between steps the graphics library's threads push the boxes and their nodes out of the caches, and working out
    /// the boxes one after another would wait for each of them and for each ancestor in turn. So it asks for all the
    /// boxes at once, then for all their nodes, and so on up the tree, one level at a time.
    void Prefetch() {
        for (const BoxCollider* box : boxes_) PrefetchObject(box, sizeof(BoxCollider));
        level_.clear();
        for (const BoxCollider* box : boxes_) {
            PrefetchObject(&box->node(), sizeof(Node));
            level_.push_back(&box->node());
        }
        while (!level_.empty()) {
            std::size_t kept = 0;
            for (const Node* node : level_) {
                const Node* parent = node->parent();
                // The ancestors that the boxes share need asking for only once.
                if (!parent || (kept > 0 && level_[kept - 1] == parent)) continue;
                PrefetchObject(parent, sizeof(Node));
                level_[kept++] = parent;
            }
            level_.resize(kept);
        }
    }

    void AddOverlap(BoxCollider* older, BoxCollider* newer) {
        if (&older->node() == &newer->node()) return;
        if (older->serial_ > newer->serial_) std::swap(older, newer);
        overlaps_.push_back({KeyOf(*older, *newer), {older, newer}});
    }

    std::vector<Contact>::iterator Find(const Contact& contact) {
        const auto found = std::lower_bound(contacts_.begin(), contacts_.end(), contact);
        return found != contacts_.end() && found->key == contact.key ? found : contacts_.end();
    }

    void Begin(const Contact& contact) {
        const auto stillOn = [&] { return KeyOf(*contact.boxes[0], *contact.boxes[1]) == contact.key; };
        if (!stillOn()) return;
        contacts_.insert(std::lower_bound(contacts_.begin(), contacts_.end(), contact), contact);
        for (int side = 0; side < 2 && stillOn(); ++side) {
            Find(contact)->told = side + 1;
            Tell(contact, side, &Component::TriggerEntered, stillOn);
        }
    }

    void End(const Contact& contact) {
        const auto found = Find(contact);
        if (found == contacts_.end()) return;
        contacts_.erase(found);
        TellExit(contact);
    }

    static void TellExit(const Contact& contact) {
        for (int side = 0; side < contact.told; ++side) {
            Tell(contact, side, &Component::TriggerExited, [] { return true; });
        }
    }

    template <class Condition>
    static void Tell(const Contact& contact, int side, void (Component::*hook)(BoxCollider&), const Condition& goOn) {
        const auto& components = contact.boxes[side]->node().components();
        for (std::size_t i = 0, count = components.size(); i < count && goOn(); ++i) {
            Component& component = *components[i];
            if (!component.IsRemoved()) Guarded("Trigger", [&] { (component.*hook)(*contact.boxes[1 - side]); });
        }
    }

    std::vector<BoxCollider*> boxes_;
    std::uint32_t lastSerial_ = 0;
    /// In order of key.
    std::vector<Contact> contacts_;

    // Kept between steps for their storage.
    std::vector<Extent> extents_;
    std::vector<BoxCollider*> met_;
    std::vector<const Node*> level_;
    std::vector<Contact> overlaps_, ended_, begun_;
};

Rect BoxCollider::WorldRect() const {
    return node().ToWorld().Bounds(Rect::Around(offset, size));
}

Rect BoxCollider::WorldRect(const WorldPass& pass) const {
    return pass.ToWorld(node()).Bounds(Rect::Around(offset, size));
}

void BoxCollider::Enabled() {
    RunState<Triggers>().Add(*this);
}

void BoxCollider::Disabled() {
    RunState<Triggers>().Remove(*this);
}

std::vector<BoxCollider*> CollidersAt(Vec2 worldPoint) {
    std::vector<BoxCollider*> found;
    for (BoxCollider* box : RunState<Triggers>().boxes()) {
        if (box->WorldRect().Contains(worldPoint)) found.push_back(box);
    }
    return found;
}

void detail::StepTriggers() {
    RunState<Triggers>().Step();
}

}  // namespace engine
