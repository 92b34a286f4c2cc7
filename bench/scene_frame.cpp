// A frame of a busy scene: 10,000 nodes, 1,000 of them moving, and the world transforms of the whole tree.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 10000;
constexpr int kActions = 1000;
constexpr int kFanOut = 10;

// A tree of kNodes nodes, kFanOut children to a node, every tenth node running a rotation.
std::vector<engine::Node*> buildTree(engine::Scene& scene) {
    std::vector<engine::Node*> all;
    all.reserve(kNodes);
    std::vector<engine::Node*> parents{&scene};
    std::size_t next = 0;
    while (static_cast<int>(all.size()) < kNodes) {
        engine::Node* parent = parents[next++];
        for (int i = 0; i < kFanOut && static_cast<int>(all.size()) < kNodes; ++i) {
            auto node = std::make_shared<engine::Node>();
            node->setPosition(i * 3.0, i * 2.0);
            node->setContentSize({20, 10});
            node->setAnchorPoint({0.5, 0.5});
            node->setScale(0.99);
            node->setRotation(i);
            all.push_back(node.get());
            parents.push_back(node.get());
            parent->addChild(std::move(node));
        }
    }
    for (int i = 0; i < kActions; ++i)
        all[static_cast<std::size_t>(i) * (kNodes / kActions)]->runAction(
            std::make_shared<engine::RepeatForever>(std::make_shared<engine::RotateBy>(1, 180)));
    return all;
}

void BM_MainLoopFrame(benchmark::State& state) {
    engine::Director::reset();
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    buildTree(*scene);
    for (auto _ : state)
        engine::Director::instance().mainLoop(1.0 / 60);
    state.counters["nodes"] = kNodes;
    state.counters["actions"] = static_cast<double>(engine::Director::instance().actionManager().size());
    engine::Director::reset();
}
BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond);

// Walks the tree once, each node's world transform from its parent's, as a renderer would.
void visit(const engine::Node& node, const engine::AffineTransform& parentWorld, double& sink) {
    engine::AffineTransform world = parentWorld * node.nodeToParentTransform();
    sink += world.tx;
    for (const auto& child : node.children())
        visit(*child, world, sink);
}

void BM_WorldTransformsOfTheTree(benchmark::State& state) {
    engine::Director::reset();
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    auto all = buildTree(*scene);
    engine::Director::instance().mainLoop(1.0 / 60);
    for (auto _ : state) {
        // Every moving node has a new rotation each frame.
        for (int i = 0; i < kActions; ++i)
            all[static_cast<std::size_t>(i) * (kNodes / kActions)]->setRotation(i + state.iterations() % 360);
        double sink = 0;
        visit(*scene, engine::AffineTransform::identity(), sink);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["nodes"] = kNodes;
    engine::Director::reset();
}
BENCHMARK(BM_WorldTransformsOfTheTree)->Unit(benchmark::kMicrosecond);

// Each node's world transform asked on its own, walking up to the scene.
void BM_NodeToWorldEachNode(benchmark::State& state) {
    engine::Director::reset();
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    auto all = buildTree(*scene);
    for (auto _ : state) {
        double sink = 0;
        for (const engine::Node* node : all)
            sink += node->nodeToWorldTransform().tx;
        benchmark::DoNotOptimize(sink);
    }
    state.counters["nodes"] = kNodes;
    engine::Director::reset();
}
BENCHMARK(BM_NodeToWorldEachNode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
