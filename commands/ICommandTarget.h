#pragma once
// Something that handles commands: a panel's command target, the view, the document, the
// frame or the application. Each call answers whether this target handles the command;
// the router stops at the first that does.

class CCmdUI;

class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;

    // Runs the command; false when this target has no handler for it.
    virtual bool OnCommand(int id) = 0;

    // Answers the enabling query; false when this target does not handle the command.
    // The router has already enabled `ui` when asking, so a target that handles the command
    // but has nothing to say about its state leaves it enabled.
    virtual bool OnUpdate(int id, CCmdUI& ui) = 0;
};
