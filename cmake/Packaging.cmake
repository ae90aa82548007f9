# Install rules, desktop integration and the .deb package.
