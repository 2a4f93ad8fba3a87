#pragma once
#include <string>

enum class CommentType : int
{
    Perfect = 0,
    Good = 1,
    Bad = 2,
};

// A level-end comment; the level-end screen sorts them into lists by type.
class CommentsModel
{
public:
    int m_commentId = 0;
    CommentType m_commentType = CommentType::Perfect;
    std::string m_comment;
};
