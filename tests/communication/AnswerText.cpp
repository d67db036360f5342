/*
 * Builds the result in one pass and never searches inserted text again: "aaa" with "aa" made "b"
 * gives "ba".
 */
#include "AnswerText.h"

std::string replaced(const std::string &text, const std::string &from, const std::string &to)
{
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        result.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    return result.append(text, done, std::string::npos);
}
