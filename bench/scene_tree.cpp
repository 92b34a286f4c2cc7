// The scene tree's own cost per node: a tree of N nodes (ten children to a node) made, every node moved
// and turned, walked once computing each node's world transform from its parent's, and destroyed, against
// a plain vector of the same transforms doing the same work with the same arithmetic. The goal is printed
// at the end as the tree's time over the vector's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "BenchRatios.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kFanOut = 10;

void BM_SceneTree(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Node*> all;
    all.reserve(static_cast<std::size_t>(count));
    double sink = 0;
    for (auto _ : state) {
        all.clear();
        auto root = std::make_shared<engine::Node>();
        std::vector<engine::Node*> parents{root.get()};
        for (std::size_t next = 0; static_cast<int>(all.size()) < count;) {
            engine::Node* parent = parents[next++];
            for (int i = 0; i < kFanOut && static_cast<int>(all.size()) < count; ++i) {
                auto node = std::make_shared<engine::Node>();
                node->setContentSize({20, 10});
                node->setAnchorPoint({0.5, 0.5});
                all.push_back(node.get());
                parents.push_back(node.get());
                parent->addChild(std::move(node));
            }
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i]->setPosition(double(i % 50), double(i % 30));
            all[i]->setRotation(double(i % 360));
        }
        auto walk = [&](auto& self, const engine::Node& node, const engine::AffineTransform& parent) -> void {
            const engine::AffineTransform world = parent * node.nodeToParentTransform();
            sink += world.tx;
            for (const auto& child : node.children())
                self(self, *child, world);
        };
        walk(walk, *root, engine::AffineTransform::identity());
        root.reset();
    }
    benchmark::DoNotOptimize(sink);
    state.counters["nodes"] = count;
}
BENCHMARK(BM_SceneTree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same transforms as plain values, each knowing its parent by index, in an order where a parent comes
// before its children.
struct Plain {
    double x = 0, y = 0, anchorX = 0, anchorY = 0, width = 0, height = 0;
    double scaleX = 1, scaleY = 1, rotation = 0;
    int parent = -1;
    engine::AffineTransform world;
};

engine::AffineTransform toParent(const Plain& p) {
    const double r = p.rotation * std::numbers::pi / 180;
    const double a = std::cos(r) * p.scaleX, b = -std::sin(r) * p.scaleX;
    const double c = std::sin(r) * p.scaleY, d = std::cos(r) * p.scaleY;
    const double ax = p.anchorX * p.width, ay = p.anchorY * p.height;
    return {a, b, c, d, p.x - (a * ax + c * ay), p.y - (b * ax + d * ay)};
}

void BM_PlainVector(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double sink = 0;
    for (auto _ : state) {
        std::vector<Plain> nodes;
        nodes.emplace_back();
        for (int i = 1; i <= count; ++i) {
            Plain p;
            p.width = 20;
            p.height = 10;
            p.anchorX = p.anchorY = 0.5;
            p.parent = (i - 1) / kFanOut;
            nodes.push_back(p);
        }
        for (int i = 1; i <= count; ++i) {
            nodes[std::size_t(i)].x = double((i - 1) % 50);
            nodes[std::size_t(i)].y = double((i - 1) % 30);
            nodes[std::size_t(i)].rotation = double((i - 1) % 360);
        }
        nodes[0].world = toParent(nodes[0]);
        sink += nodes[0].world.tx;
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            nodes[i].world = nodes[std::size_t(nodes[i].parent)].world * toParent(nodes[i]);
            sink += nodes[i].world.tx;
        }
        benchmark::DoNotOptimize(nodes.data());
    }
    benchmark::DoNotOptimize(sink);
    state.counters["nodes"] = count;
}
BENCHMARK(BM_PlainVector)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(
        argc, argv, {}, {},
        {{"tree of 1,000 nodes against the plain vector", "BM_SceneTree/1000", "BM_PlainVector/1000", 3},
         {"tree of 10,000 nodes against the plain vector", "BM_SceneTree/10000", "BM_PlainVector/10000", 3}});
}
