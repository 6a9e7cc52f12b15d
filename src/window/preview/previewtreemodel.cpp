/*
 * Exposes a flat list of nodes, each naming its parent by index, as a one-column Qt tree. setTree
 * resets the model and rebuilds four index arrays, which give each node its parent, its row and
 * its children, so index, parent and rowCount need no search. An index's internal id is its node
 * number, and an invalid index stands for the root (-1).
 */
#include "window/preview/previewtreemodel.h"

namespace pindor {

PreviewTreeModel::PreviewTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

void PreviewTreeModel::setTree(PreviewTree tree, const ItemOrigins* origins)
{
    beginResetModel();
    tree_ = std::move(tree);
    origins_ = origins;
    indexChildren();
    endResetModel();
}

// Counts the children of every node, lays them out parent by parent and notes each node's row.
void PreviewTreeModel::indexChildren()
{
    const int count = int(tree_.nodes.size());
    parents_.resize(std::size_t(count));
    rows_.resize(std::size_t(count));
    children_.resize(std::size_t(count));
    // Counts sit one slot further on, so the prefix sum turns them into starts. For example, with
    // parents -1, 0, 0, -1 the counts [0,2,2,0,0,0] become [0,2,4,4,4,4]. The top-level lines span
    // 0..2 of children_, node 0's children span 2..4, and children_ is [0,3,1,2].
    firstChild_.assign(std::size_t(count) + 2, 0);
    for (int node = 0; node < count; ++node) {
        const int parent = tree_.nodes[std::size_t(node)].parent;
        // Only an earlier parent is kept. A self or forward reference becomes top-level, so no
        // cycle can form.
        parents_[std::size_t(node)] = parent >= 0 && parent < node ? parent : -1;
        ++firstChild_[std::size_t(parents_[std::size_t(node)] + 2)];
    }
    for (std::size_t k = 1; k < firstChild_.size(); ++k)
        firstChild_[k] += firstChild_[k - 1];
    placed_.assign(std::size_t(count) + 1, 0);
    for (int node = 0; node < count; ++node) {
        const int slot = parents_[std::size_t(node)] + 1;
        const int row = placed_[std::size_t(slot)]++;
        rows_[std::size_t(node)] = row;
        children_[std::size_t(firstChild_[std::size_t(slot)] + row)] = node;
    }
}

std::span<const int> PreviewTreeModel::childrenOf(int node) const
{
    // Before the first setTree the arrays are empty and every node has no children.
    if (firstChild_.empty())
        return {};
    const auto begin = std::size_t(firstChild_[std::size_t(node + 1)]);
    const auto end = std::size_t(firstChild_[std::size_t(node + 2)]);
    return std::span<const int>(children_).subspan(begin, end - begin);
}

QModelIndex PreviewTreeModel::indexOfNode(int node) const
{
    if (node < 0 || node >= int(tree_.nodes.size()))
        return {};
    return createIndex(rows_[std::size_t(node)], 0, quintptr(node));
}

QModelIndex PreviewTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // An invalid parent gives node -1, the top-level lines.
    const std::span<const int> children = childrenOf(nodeOf(parent));
    if (column != 0 || row < 0 || row >= int(children.size()))
        return {};
    return createIndex(row, 0, quintptr(children[std::size_t(row)]));
}

QModelIndex PreviewTreeModel::parent(const QModelIndex& child) const
{
    const int node = nodeOf(child);
    if (node < 0)
        return {};
    // A top-level node's parent is -1, which indexOfNode turns into the invalid root index.
    return indexOfNode(parents_[std::size_t(node)]);
}

int PreviewTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(childrenOf(nodeOf(parent)).size());
}

int PreviewTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant PreviewTreeModel::data(const QModelIndex& index, int role) const
{
    const int node = nodeOf(index);
    if (node < 0)
        return {};
    const PreviewNode& line = tree_.nodes[std::size_t(node)];
    switch (role) {
        case Qt::DisplayRole:
            return line.text;
        case StyleRole:
            return int(line.style);
        case Qt::ToolTipRole:
            return hintOf(line);
        default:
            return {};
    }
}

// Only a line that names an entry written in a file has a hint of its own; the others show the
// view's.
QVariant PreviewTreeModel::hintOf(const PreviewNode& node) const
{
    if (!origins_)
        return {};
    // A node whose origin text is empty gets no hint and shows the view's tooltip.
    const QString origin = originText(origins_->at(node.origin));
    if (origin.isEmpty())
        return {};
    return QString(hint_ + u'\n' + origin);
}

// The flags every line of the tree has always had, so that assistive technology reads the
// same states as before.
Qt::ItemFlags PreviewTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled |
           Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

}  // namespace pindor
