#pragma once

#include <QObject>
#include <QString>

// The check page's pages of singles: which one is shown, its text "n／m" and
// which page arrows lead somewhere. Told every time a page is shown, so that
// a page bound late still shows the current state.
class ResultPaging : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString pageText READ pageText NOTIFY pageTextChanged)
    Q_PROPERTY(bool previousEnabled READ previousEnabled NOTIFY pageArrowsChanged)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY pageArrowsChanged)

public:
    static constexpr int SinglesPerPage = 10;

    using QObject::QObject;

    void setSingleCount(qint32 count) { m_lastPage = count > 0 ? (count - 1) / SinglesPerPage : 0; }
    void setPage(int page);
    int page() const { return m_page; }
    int lastPage() const { return m_lastPage; }
    qint64 firstSingle() const { return qint64(m_page) * SinglesPerPage; }

    QString pageText() const { return m_pageText; }
    bool previousEnabled() const { return m_page != 0; }
    bool nextEnabled() const { return m_page != m_lastPage; }

Q_SIGNALS:
    void pageTextChanged(const QString &text);
    void pageArrowsChanged(bool previousEnabled, bool nextEnabled);

private:
    int m_page = 0;
    int m_lastPage = 0;
    QString m_pageText;
};
