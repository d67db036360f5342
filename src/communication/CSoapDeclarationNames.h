#pragma once

struct soap;

// gSOAP keeps the name of every attribute it meets, namespace declarations
// included, until the answer's end, and at every element and every
// attribute it passes over all of them: an answer that declares a prefix of
// its own on each list item (legal, and some stacks' way) would cost it the
// square of its items. By an element's hook gSOAP has taken the element's
// declarations onto its namespace stack, and it never asks for their
// attributes again: forget() frees them once more than a few are held.
class CSoapDeclarationNames
{
public:
    CSoapDeclarationNames() = delete;

    static void forget(struct soap *soap);
};
