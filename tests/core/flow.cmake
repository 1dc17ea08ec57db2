# scene flow tests
