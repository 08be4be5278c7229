#pragma once
// Walks up a line of ancestors and down a line of descendants. A line can
// be many thousands of generations long, longer than the call stack could
// follow, so each walk keeps its place on a stack of its own; it takes the
// same steps in the same order as a walk that calls itself for each parent
// or child would.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"

#include <vector>

// Asks step(individual, depth) for start at startDepth; where it answers
// true, the individual's natural father's line is walked at depth + 1, then
// the mother's, each whole before the next. step is also asked for a parent
// who is not there (null) and must answer false for it.
template <class Step>
void GedWalkAncestors(CGedIndiRec *start, int startDepth, Step step)
{
    struct Pending
    {
        CGedIndiRec *individual;
        int depth;
    };
    std::vector<Pending> pending{{start, startDepth}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        if (!step(next.individual, next.depth))
            continue;
        if (CGedFamRec *parents = next.individual->ComputeParentFamilies()) {
            pending.push_back(Pending{parents->Wife(), next.depth + 1});
            pending.push_back(Pending{parents->Husband(), next.depth + 1});
        }
    }
}

// Asks enter(individual, depth) for start at startDepth; where it answers
// true, each of the individual's spouse families in turn goes to
// family(family, individual, depth), then each child of that family to
// child(child) and, the child's own line walked whole before the next child,
// to enter(child, depth + 1). enter is asked for null too and must answer
// false for it.
template <class Enter, class Family, class Child>
void GedWalkDescendants(CGedIndiRec *start, int startDepth, Enter enter, Family family, Child child)
{
    struct Frame
    {
        CGedIndiRec *individual;
        int depth;
        int family; // place in the individual's spouse families
        int child;  // place in that family's children; -1 before the family is begun
    };
    std::vector<Frame> stack;
    if (enter(start, startDepth))
        stack.push_back(Frame{start, startDepth, 0, -1});
    while (!stack.empty()) {
        Frame &frame = stack.back();
        const QList<CGedSpouseFamilyEntry> &families = frame.individual->SpouseFamilyLinks();
        if (frame.family >= families.size()) {
            stack.pop_back();
            continue;
        }
        CGedFamRec *current = families.at(frame.family).first;
        if (frame.child < 0) {
            family(current, frame.individual, frame.depth);
            frame.child = 0;
        }
        const QList<CGedIndiRec *> &children = current->Children();
        if (frame.child >= children.size()) {
            ++frame.family;
            frame.child = -1;
            continue;
        }
        CGedIndiRec *next = children.at(frame.child++);
        const int depth = frame.depth + 1;
        child(next);
        if (enter(next, depth)) // may grow the stack: frame is not used after this
            stack.push_back(Frame{next, depth, 0, -1});
    }
}
